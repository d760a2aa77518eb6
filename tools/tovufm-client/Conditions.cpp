/*
 * Turns parsed command-line options into the CORBA structures that a query, a statistics request
 * and a login condition carry, and holds the option tables that describe those options to the
 * user. The make_ functions start from a default-constructed structure and fill it through shared
 * helpers that size a sequence to the number of items and then convert them one by one. Text that
 * does not convert ends in a UsageError naming the option, so no half-filled structure is
 * returned. An option spelled the same in several tables, such as --level, goes to a different
 * structure depending on which make_ function reads it.
 */
#include "Conditions.h"

#include <cctype>
#include <ctime>
#include <deque>
#include <iostream>
#include <iterator>
#include <sstream>

#include "Codes.h"
#include "Report.h"
#include "Suggest.h"
#include "Times.h"

namespace client
{
  namespace
  {

    // "QueryCond.AlarmLevels: 1 critical, 2 major, ..." from the code table, kept as long as
    // the option tables that point to it.
    const char *coded_help (const char *field, const CodeTable &table)
    {
      // The option tables store the bare pointer returned here, so a text must never move. A
      // deque's push_back leaves existing elements where they are, whereas a growing vector would
      // relocate the strings and leave earlier pointers dangling. Each call adds a text, which is
      // affordable because the tables that call it are static and built once.
      static std::deque<std::string> texts;
      texts.push_back (std::string (field) + ": " + codes_and_names (table) + " (names or codes)");
      return texts.back ().c_str ();
    }

    // Each item a name of @a table ("critical") or a code itself ("1").
    void set_chars (Tovufm::CHSeq &seq, const ParsedArgs &args, const char *option,
                    const CodeTable &table)
    {
      // An absent option is meant to give an empty sequence, which selects everything. The length
      // has to be set before the loop, since indexing a CORBA sequence does not extend it.
      const auto items = args.list (option);
      seq.length (static_cast<CORBA::ULong> (items.size ()));
      for (std::size_t i = 0; i < items.size (); ++i)
        {
          long code = 0;
          if (!code_of (table, items[i], code))
            {
              // The list of names is gathered only once an item has failed, to let did_you_mean
              // propose the nearest one beside the full list of accepted names.
              std::vector<std::string> names;
              for (const auto &n : table.names)
                names.push_back (n.name);
              throw UsageError (std::string (option) + ": '" + items[i]
                                + "' is not a single character or a name (" + code_names (table)
                                + ")" + did_you_mean (items[i], names));
            }
          seq[static_cast<CORBA::ULong> (i)] = static_cast<CORBA::Char> (code);
        }
    }

    // Takes ready-made items instead of the parsed arguments because not every list is a whole
    // option value: make_query_cond passes the numbers after an '@', and alarm_csns passes words
    // it has collected. The option text serves for error messages.
    void set_longs (Tovufm::LGSeq &seq, const std::vector<std::string> &items, const char *option)
    {
      seq.length (static_cast<CORBA::ULong> (items.size ()));
      for (std::size_t i = 0; i < items.size (); ++i)
        seq[static_cast<CORBA::ULong> (i)] = parse_long (items[i], option);
    }

    // The counterpart of set_longs for the sequences of shorts in AlmEfdCond. Items go through
    // parse_short, not parse_long, so that the conversion matches the narrower element type.
    void set_shorts (Tovufm::SHSeq &seq, const ParsedArgs &args, const char *option)
    {
      const auto items = args.list (option);
      seq.length (static_cast<CORBA::ULong> (items.size ()));
      for (std::size_t i = 0; i < items.size (); ++i)
        seq[static_cast<CORBA::ULong> (i)] = parse_short (items[i], option);
    }

    // Names such as FDNs hold commas themselves: one value per option, never split.
    template <class Seq> void set_strings (Seq &seq, const ParsedArgs &args, const char *option)
    {
      // Reads with values () where the other helpers read with list (), which is what keeps a name
      // such as "A=1,B=2" in one piece. Assigning a const char pointer to a CORBA string element
      // copies the characters, so the local items may go away afterwards.
      const auto items = args.values (option);
      seq.length (static_cast<CORBA::ULong> (items.size ()));
      for (std::size_t i = 0; i < items.size (); ++i)
        seq[static_cast<CORBA::ULong> (i)] = items[i].c_str ();
    }

    // Each item has the form NETYPE:ID and is parsed by alarm_identity, so a malformed pair is
    // reported under the name of the option it came from.
    void set_alarm_ids (Tovufm::AlmInfoSeq &seq, const ParsedArgs &args, const char *option)
    {
      const auto items = args.list (option);
      seq.length (static_cast<CORBA::ULong> (items.size ()));
      for (std::size_t i = 0; i < items.size (); ++i)
        seq[static_cast<CORBA::ULong> (i)] = alarm_identity (items[i], option);
    }

    // The Gregorian rule: 2024 and 2000 are leap years, 1900 is not, because a century counts only
    // when 400 divides it.
    bool leap_year (long year)
    {
      return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
    }

    // The month must already be known to be 1 to 12, as it indexes the table without a check.
    // parse_moment tests the month first in the same condition, and the short-circuit keeps a
    // month such as 13 from getting here.
    long days_in_month (long year, long month)
    {
      static const long days[] = { 31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31 };
      return month == 2 && leap_year (year) ? 29 : days[month - 1];
    }

    // The digits of @a text when it has the shape @a pattern ('9' a digit, other characters
    // themselves); "" otherwise.
    std::string digits_of (const std::string &text, const char *pattern)
    {
      // For example "2024-02-29" against "9999-99-99" gives "20240229", with the separators
      // checked and dropped. A 'T' in the pattern accepts a T or a space.
      std::string digits;
      std::size_t i = 0;
      for (; pattern[i] != '\0'; ++i)
        {
          if (i >= text.size ())
            return "";
          const char c = text[i];
          if (pattern[i] == '9')
            {
              if (!std::isdigit (static_cast<unsigned char> (c)))
                return "";
              digits += c;
            }
          else if (pattern[i] == 'T' ? (c != 'T' && c != ' ') : c != pattern[i])
            {
              return "";
            }
        }
      // Text left over after the pattern's end is a mismatch too. Without this test
      // "20240229123000" would match the eight-digit pattern and lose its time.
      return i == text.size () ? digits : "";
    }

    // "YYYYMMDD", "YYYYMMDDhhmmss", "YYYY-MM-DD" or "YYYY-MM-DDThh:mm:ss" (a space for the T
    // too) as date and time longs (yyyymmdd, hhmmss). A day the calendar lacks is refused.
    void
    parse_moment (const std::string &text, const char *option, CORBA::Long &date, CORBA::Long &time)
    {
      // The four patterns have different lengths, 8, 14, 10 and 19 characters, and digits_of
      // demands an exact fit, so at most one can match and their order does not matter. An empty
      // result can stand for "no match" because a match yields at least eight digits.
      std::string digits;
      for (const char *pattern :
           { "99999999", "99999999999999", "9999-99-99", "9999-99-99T99:99:99" })
        if (digits.empty ())
          digits = digits_of (text, pattern);
      if (digits.empty ())
        throw UsageError (std::string (option) + ": '" + text
                          + "' is not YYYYMMDD[hhmmss] or YYYY-MM-DD[Thh:mm:ss]");
      date = parse_long (digits.substr (0, 8), option);
      // A match leaves either 8 or 14 digits, so this test tells a date alone from a date with a
      // time. A date alone gets time 0, for --to just as for --from.
      time = digits.size () == 14 ? parse_long (digits.substr (8), option) : 0;
      // The packed numbers are taken apart by division: 20240229 gives year 2024, month 2, day 29,
      // and 235959 gives 23, 59 and 59. With these, 20230229 is refused because that February has
      // 28 days, and so is a second of 60.
      const long year = date / 10000, month = date / 100 % 100, day = date % 100;
      if (month < 1 || month > 12 || day < 1 || day > days_in_month (year, month)
          || time / 10000 > 23 || time / 100 % 100 > 59 || time % 100 > 59)
        throw UsageError (std::string (option) + ": '" + text + "' is not a valid date and time");
    }

    // --since and --until: a duration back from now (UTC, as the server's dates), or a
    // date as --from takes.
    void parse_back_from_now (const std::string &text, const char *option, CORBA::Long &date,
                              CORBA::Long &time)
    {
      // The duration reading is tried first, and only text it rejects is considered as a date. A
      // date must start with a digit and have at least eight characters, the shortest form
      // parse_moment takes. Shorter or other text gets the message that names both forms, while
      // something like "2024-13-01" gets parse_moment's more exact complaint.
      long long seconds = 0;
      if (!parse_duration (text, seconds))
        {
          if (text.empty () || !std::isdigit (static_cast<unsigned char> (text[0]))
              || text.size () < 8)
            throw UsageError (std::string (option) + ": '" + text
                              + "' is neither a duration (90s, 15m, 2h, 3d, 1w) nor a date");
          parse_moment (text, option, date, time);
          return;
        }
      // The result is received in plain longs and then assigned, because CORBA::Long need not be
      // the same type as long and could not then bind to the same reference.
      long d = 0, t = 0;
      utc_date_time (std::time (nullptr) - static_cast<std::time_t> (seconds), d, t);
      date = d;
      time = t;
    }

    // The time window shared by QueryCond and NBStatFilter.
    template <class Cond> void set_window (Cond &c, const ParsedArgs &args)
    {
      // All four members start at 0, so a bound that was not given is sent as 0. This matters
      // because the plain number members of a CORBA structure are not set by its default
      // construction.
      c.StartDate = c.StartTime = c.EndDate = c.EndTime = 0;
      // --from and --since write the same two members, as do --to and --until, so giving both of a
      // pair would let the later one silently win. Mixing across the pairs, such as --since with
      // --to, is allowed. The order of the two bounds is not compared here.
      if (args.has ("--from") && args.has ("--since"))
        throw UsageError ("give only one of --from and --since");
      if (args.has ("--to") && args.has ("--until"))
        throw UsageError ("give only one of --to and --until");
      if (args.has ("--from"))
        parse_moment (args.value ("--from"), "--from", c.StartDate, c.StartTime);
      if (args.has ("--since"))
        parse_back_from_now (args.value ("--since"), "--since", c.StartDate, c.StartTime);
      if (args.has ("--to"))
        parse_moment (args.value ("--to"), "--to", c.EndDate, c.EndTime);
      if (args.has ("--until"))
        parse_back_from_now (args.value ("--until"), "--until", c.EndDate, c.EndTime);
      // A bound needs a time type to apply to, so the default becomes 1 as soon as one of the four
      // options is present and is 0 otherwise. An explicit --time-type overrides either default,
      // and a value of 0 is passed on even with a window.
      const bool window =
        args.has ("--from") || args.has ("--to") || args.has ("--since") || args.has ("--until");
      c.lTimeType = parse_long (args.value ("--time-type", window ? "1" : "0"), "--time-type");
    }

  } // namespace

  // The table is built on the first call and lives until the program ends, so callers may keep the
  // reference. The last three options do not belong to QueryCond: make_ex_filters reads them, not
  // make_query_cond. A true at the end of an entry marks an option that takes several values.
  const std::vector<OptionSpec> &query_condition_options ()
  {
    static const std::vector<OptionSpec> options = {
      { "--category", "C,...", coded_help ("QueryCond.Category", category_codes ()), true },
      { "--type", "C,...", coded_help ("QueryCond.AlarmTypes", type_codes ()), true },
      { "--level", "C,...", coded_help ("QueryCond.AlarmLevels", level_codes ()), true },
      { "--status", "C,...", coded_help ("QueryCond.Status", status_codes ()), true },
      { "--alarm", "NETYPE:ID,...", "QueryCond.Alms: element type and alarm number", true },
      { "--fdn", "FDN[@ID,...]",
        "QueryCond.FDNs: an FDN (prefix, in the simulator) with optional alarm numbers", true },
      { "--cond-domain", "TEXT", "QueryCond.Domain" },
      { "--name-value", "NAME=VALUE", "QueryCond.lsNameValue", true },
      { "--time-type", "N",
        "lTimeType (simulator: 0 none, 1 occurrence, 2 acknowledgement, 3 clearing; 1 with "
        "--from/--to)" },
      { "--from", "DATE", "StartDate/StartTime: YYYYMMDD[hhmmss] or YYYY-MM-DD[Thh:mm:ss]" },
      { "--to", "DATE", "EndDate/EndTime, as --from" },
      { "--since", "DURATION",
        "StartDate/StartTime this long before now (90s, 15m, 2h, 3d, 1w; UTC), or a DATE" },
      { "--until", "DURATION", "EndDate/EndTime this long before now, or a DATE" },
      { "--fdn-contains", "TEXT", "exText1: use the EX operation (simulator: text in the FDN)" },
      { "--name-contains", "TEXT",
        "exText2: use the EX operation (simulator: text in the alarm name)" },
      { "--alarm-number", "N,...", "exNumbers: use the EX operation (simulator: alarm numbers)",
        true },
    };
    return options;
  }

  // Serves three readers: make_stat_item takes --by, make_stat_filter takes the filter and time
  // options, and make_ex_filters takes the last three. Nothing in these functions reads --sort,
  // which orders the rows and is not part of the request.
  const std::vector<OptionSpec> &statistics_options ()
  {
    static const std::vector<OptionSpec> options = {
      { "--by", "FIELD,...",
        "StatItem fields to group by (at most 4), in this order: NEFDN FDN NEType AlarmName "
        "AlarmLevel AlarmType Category Status Day Hour LinkFDN LinkType (default AlarmLevel)",
        true },
      { "--sort", "name|count",
        "order of the rows: by the group names (numbers in them as numbers) or by count, largest "
        "first (default: as the server sends them)" },
      { "--ne-fdn", "FDN", "NBStatFilter.NEFDNs (once per FDN)", true },
      { "--fdn", "FDN", "NBStatFilter.FDNs (once per FDN)", true },
      { "--ne-type", "N,...", "NBStatFilter.NETypes", true },
      { "--alarm", "NETYPE:ID,...", "NBStatFilter.AlarmIDs", true },
      { "--category", "C,...", coded_help ("NBStatFilter.Categorys", category_codes ()), true },
      { "--type", "C,...", coded_help ("NBStatFilter.AlarmTypes", type_codes ()), true },
      { "--level", "C,...", coded_help ("NBStatFilter.AlarmLevels", level_codes ()), true },
      { "--status", "C,...", coded_help ("NBStatFilter.Status", status_codes ()), true },
      { "--link-fdn", "FDN", "NBStatFilter.LinkFDNs (once per FDN)", true },
      { "--link-type", "N,...", "NBStatFilter.LinkTypes", true },
      { "--time-type", "N", "lTimeType (1 with --from/--to)" },
      { "--from", "DATE", "StartDate/StartTime: YYYYMMDD[hhmmss] or YYYY-MM-DD[Thh:mm:ss]" },
      { "--to", "DATE", "EndDate/EndTime" },
      { "--since", "DURATION",
        "StartDate/StartTime this long before now (2h, 3d; UTC), or a DATE" },
      { "--until", "DURATION", "EndDate/EndTime this long before now, or a DATE" },
      { "--fdn-contains", "TEXT", "exText1: use statisticAlarmEX" },
      { "--name-contains", "TEXT", "exText2: use statisticAlarmEX" },
      { "--alarm-number", "N,...", "exNumbers: use statisticAlarmEX", true },
    };
    return options;
  }

  // Several names here also occur in the other tables with another meaning or element type.
  // --ne-type, for instance, fills shorts in AlmEfdCond but longs in NBStatFilter, so a change to
  // one table does not carry over.
  const std::vector<OptionSpec> &login_condition_options ()
  {
    static const std::vector<OptionSpec> options = {
      { "--category", "C,...", coded_help ("AlmEfdCond.Category", category_codes ()), true },
      { "--ne-type", "N,...", "AlmEfdCond.NEType (shorts)", true },
      { "--fdn", "FDN", "AlmEfdCond.FDNs (once per FDN)", true },
      { "--efd-domain", "TEXT", "AlmEfdCond.domain" },
      { "--alarm-id", "N,...", "AlmEfdCond.AlarmIDs (shorts)", true },
      { "--type", "C,...", coded_help ("AlmEfdCond.AlarmTypes", type_codes ()), true },
      { "--level", "C,...", coded_help ("AlmEfdCond.AlarmLevels", level_codes ()), true },
    };
    return options;
  }

  Tovufm::QueryCond make_query_cond (const ParsedArgs &args)
  {
    Tovufm::QueryCond c;
    set_chars (c.Category, args, "--category", category_codes ());
    set_window (c, args);
    set_alarm_ids (c.Alms, args, "--alarm");
    const auto fdns = args.values ("--fdn");
    c.FDNs.length (static_cast<CORBA::ULong> (fdns.size ()));
    for (std::size_t i = 0; i < fdns.size (); ++i)
      {
        // The last '@' separates the alarm numbers, so "A=1@12,13" gives the FDN "A=1" with the
        // numbers 12 and 13. Without an '@', rfind returns npos and substr (0, npos) yields the
        // whole text, which is why the FDN needs no separate case.
        const std::size_t at = fdns[i].rfind ('@');
        Tovufm::FdnQry &q = c.FDNs[static_cast<CORBA::ULong> (i)];
        q.FDN = fdns[i].substr (0, at).c_str ();
        if (at != std::string::npos)
          set_longs (q.AlmId, split_items (fdns[i].substr (at + 1), "--fdn"), "--fdn");
      }
    c.Domain = args.value ("--cond-domain").c_str ();
    set_chars (c.AlarmTypes, args, "--type", type_codes ());
    set_chars (c.AlarmLevels, args, "--level", level_codes ());
    set_chars (c.Status, args, "--status", status_codes ());
    const auto pairs = args.values ("--name-value");
    c.lsNameValue.length (static_cast<CORBA::ULong> (pairs.size ()));
    for (std::size_t i = 0; i < pairs.size (); ++i)
      {
        // Splitting at the first '=' lets the value contain further ones: "a=b=c" becomes the name
        // "a" and the value "b=c". "a=" is accepted with an empty value.
        const std::size_t eq = pairs[i].find ('=');
        if (eq == std::string::npos)
          throw UsageError ("--name-value: '" + pairs[i] + "' is not NAME=VALUE");
        c.lsNameValue[static_cast<CORBA::ULong> (i)].name = pairs[i].substr (0, eq).c_str ();
        c.lsNameValue[static_cast<CORBA::ULong> (i)].value = pairs[i].substr (eq + 1).c_str ();
      }
    return c;
  }

  // FDNs go through set_strings and are taken literally here. The "@ID" suffix that
  // make_query_cond understands has no meaning in this filter, where alarm numbers come from
  // --alarm.
  Tovufm::NBStatFilter make_stat_filter (const ParsedArgs &args)
  {
    Tovufm::NBStatFilter f;
    set_window (f, args);
    set_strings (f.NEFDNs, args, "--ne-fdn");
    set_strings (f.FDNs, args, "--fdn");
    set_longs (f.NETypes, args.list ("--ne-type"), "--ne-type");
    set_alarm_ids (f.AlarmIDs, args, "--alarm");
    set_chars (f.Categorys, args, "--category", category_codes ());
    set_chars (f.AlarmTypes, args, "--type", type_codes ());
    set_chars (f.AlarmLevels, args, "--level", level_codes ());
    set_chars (f.Status, args, "--status", status_codes ());
    set_strings (f.LinkFDNs, args, "--link-fdn");
    set_longs (f.LinkTypes, args.list ("--link-type"), "--link-type");
    return f;
  }

  Tovufm::StatItem make_stat_item (const ParsedArgs &args, std::vector<std::string> &fields)
  {
    Tovufm::StatItem item;
    // Pairs each name with a pointer to the member it switches, so setting, reading back and
    // listing the names all run over one table. A field added to StatItem needs an entry here, or
    // it is neither initialised nor selectable.
    struct Field
    {
      const char *name;
      CORBA::Char Tovufm::StatItem::*member;
    };
    static const Field all[] = {
      { "NEFDN", &Tovufm::StatItem::NEFDN },
      { "FDN", &Tovufm::StatItem::FDN },
      { "NEType", &Tovufm::StatItem::NEType },
      { "AlarmName", &Tovufm::StatItem::AlarmName },
      { "AlarmLevel", &Tovufm::StatItem::AlarmLevel },
      { "AlarmType", &Tovufm::StatItem::AlarmType },
      { "Category", &Tovufm::StatItem::Category },
      { "Status", &Tovufm::StatItem::Status },
      { "Day", &Tovufm::StatItem::Day },
      { "Hour", &Tovufm::StatItem::Hour },
      { "LinkFDN", &Tovufm::StatItem::LinkFDN },
      { "LinkType", &Tovufm::StatItem::LinkType },
    };
    for (const Field &f : all)
      item.*f.member = '0';
    auto wanted = args.list ("--by");
    if (wanted.empty ())
      wanted.push_back ("AlarmLevel");
    for (const auto &name : wanted)
      {
        bool known = false;
        for (const Field &f : all)
          {
            // Both sides are lowered before comparing, so "alarmlevel" finds AlarmLevel. The cast
            // to unsigned char is required because tolower is undefined for negative values other
            // than EOF.
            std::string a = name, b = f.name;
            for (auto &c : a)
              c = static_cast<char> (std::tolower (static_cast<unsigned char> (c)));
            for (auto &c : b)
              c = static_cast<char> (std::tolower (static_cast<unsigned char> (c)));
            if (a == b)
              {
                item.*f.member = '1';
                known = true;
              }
          }
        if (!known)
          {
            std::vector<std::string> names;
            for (const Field &f : all)
              names.push_back (f.name);
            throw UsageError ("--by: '" + name + "' is not a StatItem field"
                              + did_you_mean (name, names) + " (see --help)");
          }
      }
    // The names are read back from the item, not copied from the option, which puts them in table
    // order and removes repeats: "--by Day,AlarmLevel,day" yields AlarmLevel, Day. The limit of
    // four therefore counts distinct fields, not words.
    fields.clear ();
    for (const Field &f : all)
      if (item.*f.member == '1')
        fields.push_back (f.name);
    // The result has four item lists: a fifth field would be dropped without a word.
    if (fields.size () > 4)
      {
        std::string names;
        for (const auto &f : fields)
          names += (names.empty () ? "" : ",") + f;
        throw UsageError ("--by: at most 4 fields (the result has four item lists), not "
                          + std::to_string (fields.size ()) + ": " + names);
      }
    return item;
  }

  Tovufm::AlmEfdCond make_efd_cond (const ParsedArgs &args)
  {
    Tovufm::AlmEfdCond c;
    set_chars (c.Category, args, "--category", category_codes ());
    set_shorts (c.NEType, args, "--ne-type");
    set_strings (c.FDNs, args, "--fdn");
    c.domain = args.value ("--efd-domain").c_str ();
    set_shorts (c.AlarmIDs, args, "--alarm-id");
    set_chars (c.AlarmTypes, args, "--type", type_codes ());
    set_chars (c.AlarmLevels, args, "--level", level_codes ());
    return c;
  }

  ExFilters make_ex_filters (const ParsedArgs &args)
  {
    ExFilters ex;
    ex.text1 = args.value ("--fdn-contains");
    ex.text2 = args.value ("--name-contains");
    set_longs (ex.numbers, args.list ("--alarm-number"), "--alarm-number");
    // Records whether an option was present, not whether its text is non-empty, so the choice of
    // the EX operation does not depend on the values.
    ex.given =
      args.has ("--fdn-contains") || args.has ("--name-contains") || args.has ("--alarm-number");
    return ex;
  }

  Tovufm::LGSeq alarm_csns (const std::vector<std::string> &words)
  {
    const char *what = "alarm serial number";
    std::vector<std::string> items;
    bool from_input = false;
    for (const auto &word : words)
      {
        if (word == "-")
          {
            // Remembered so that an empty input can be told from a command line without numbers;
            // only the latter is an error below. Reading runs to the end of the input, so a second
            // "-" normally adds nothing.
            from_input = true;
            // From standard input: white space between the words, commas within them.
            std::string text ((std::istreambuf_iterator<char> (std::cin)),
                              std::istreambuf_iterator<char> ());
            std::istringstream in (text);
            for (std::string token; in >> token;)
              for (auto &part : split_items (token, what))
                items.push_back (part);
          }
        else
          {
            for (auto &part : split_items (word, what))
              items.push_back (part);
          }
      }
    if (items.empty () && !from_input)
      throw UsageError ("no alarm serial number (CSN) given");
    // Numbers keep the order in which they were given, and repeats are kept as well. Conversion
    // happens only now, so one wrong item rejects the whole list.
    Tovufm::LGSeq csns;
    set_longs (csns, items, what);
    return csns;
  }

  Tovufm::AlmInfo alarm_identity (const std::string &text, const std::string &what)
  {
    // "12:345" becomes NEType 12 and AlmID 345. Both halves are converted by parse_long under the
    // caller's label.
    const std::size_t colon = text.find (':');
    if (colon == std::string::npos)
      throw UsageError (what + ": '" + text + "' is not NETYPE:ALARMID");
    Tovufm::AlmInfo info;
    info.NEType = parse_long (text.substr (0, colon), what);
    info.AlmID = parse_long (text.substr (colon + 1), what);
    return info;
  }

  Value csn_list (const Tovufm::LGSeq &csns)
  {
    Value out = Value::array ();
    for (CORBA::ULong i = 0; i < csns.length (); ++i)
      out.push (static_cast<long> (csns[i]));
    return out;
  }

} // namespace client
