// Alarm explanations, alarm knowledge and statistics.
#include <algorithm>

#include "Codes.h"
#include "Commands.h"
#include "Conditions.h"
#include "NaturalOrder.h"
#include "Records.h"

namespace client
{
  namespace
  {

    // Takes one of two forms: alarm identities as words, sent with queryAlarmExp, or --since, sent
    // with queryAlarmExpByTimeStamp. Both fill the same sequence, so the listing below doesn't
    // depend on which call was made.
    void run_explain (Context &ctx)
    {
      const bool by_time = ctx.args.has ("--since");
      // The two sides are equal when both forms are given (true == true) or neither is (false ==
      // false), so one test refuses both mistakes. With --since alone it compares true with false
      // and passes.
      if (by_time == !ctx.args.positional.empty ())
        throw UsageError ("give alarm identities NETYPE:ALARMID, or --since SECONDS, not both");
      // Worked out before the call, from an NBAlmExp with no data, so the columns don't depend on
      // what the server returns.
      const auto shown = columns (ctx,
                                  { "Alm.NEType", "Alm.AlmID", "AlmName", "Category", "Level",
                                    "Type", "LinkType", "ReasonType" },
                                  to_value (Tovufm::NBAlmExp ()));
      Tovufm::NBAlmExpSeq_var explanations;
      if (by_time)
        {
          const CORBA::Long since = parse_long (ctx.args.value ("--since"), "--since");
          call (ctx, "queryAlarmExpByTimeStamp", [&] {
            return ctx.manager ()->queryAlarmExpByTimeStamp (ctx.op, since, explanations.out ());
          });
          ctx.report.json ().set ("timeStamp", since);
        }
      else
        {
          // One word may hold several identities, so they are gathered in a vector first. The
          // CORBA sequence then gets its length once, which must happen before its elements are
          // assigned by index.
          Tovufm::AlmInfoSeq alarms;
          std::vector<std::string> items;
          for (const auto &word : ctx.args.positional)
            for (auto &part : split_items (word, "alarm identity"))
              items.push_back (part);
          alarms.length (static_cast<CORBA::ULong> (items.size ()));
          for (std::size_t i = 0; i < items.size (); ++i)
            alarms[static_cast<CORBA::ULong> (i)] = alarm_identity (items[i], "alarm identity");
          call (ctx, "queryAlarmExp", [&] {
            return ctx.manager ()->queryAlarmExp (ctx.op, alarms, explanations.out ());
          });
        }

      // The member name, the columns to show and the id column; the empty last entry means this
      // listing names no id column.
      ctx.report.begin ({ "almExps", shown, "" });
      Value reasons = Value::array ();
      for (CORBA::ULong i = 0; i < explanations->length (); ++i)
        {
          // Both Reasons and Alm are looked up in this value and dereferenced at once, so to_value
          // must set the two members for every explanation, with Reasons an array even when it has
          // no entries.
          const Value e = to_value (explanations[i]);
          ctx.report.add (e);
          // The reasons of every explanation in one table, keyed by the alarm they explain.
          for (const Value &r : e.find ("Reasons")->items ())
            {
              // A copy, because e is const and was already added to the report: the Alm member
              // goes into the row of the reasons table and leaves the explanation as it was.
              Value row = r;
              row.set ("Alm", *e.find ("Alm"));
              reasons.push (std::move (row));
            }
        }
      ctx.report.end ();
      // The second table is left out when no explanation has a reason. It comes after end (), so
      // the listing of explanations is complete before it starts.
      if (!reasons.items ().empty ())
        ctx.report.table (Report::table_of (reasons,
                                            { "Alm.NEType", "Alm.AlmID", "ReasonId",
                                              "OperationType", "ExpTimeStamp", "Exp", "Advice" },
                                            "reasons:"));
    }

    // Stores one text for one kind of alarm. The count of words is checked exactly because an
    // unquoted text arrives as several words, and only the first would otherwise be stored.
    void run_knowledge (Context &ctx)
    {
      const auto &words = ctx.args.positional;
      if (words.size () != 2)
        throw UsageError (
          "give one alarm identity NETYPE:ALARMID and the knowledge text (quote it)");
      // The operation takes a sequence, so the single entry is sent as a sequence of length 1.
      Tovufm::NBAlmKnowlgSeq knowledge;
      knowledge.length (1);
      knowledge[0].Alm = alarm_identity (words[0], "alarm identity");
      knowledge[0].Knowlg = words[1].c_str ();
      const CORBA::Long rc = call (
        ctx, "setAlarmKnowledge",
        [&] { return ctx.manager ()->setAlarmKnowledge (ctx.op, knowledge); },
        ResultMeaning::count);
      // set and push hand back the stored value, so entry and alm are filled in place inside the
      // report's document. alm gets its members before entry gains another one.
      Value &entry = ctx.report.json ().set ("almKnowlgs", Value::array ()).push (Value::object ());
      Value &alm = entry.set ("Alm", Value::object ());
      // Read back from the request, so the output shows the identity as alarm_identity parsed it,
      // not the word as typed.
      alm.set ("NEType", knowledge[0].Alm.NEType);
      alm.set ("AlmID", knowledge[0].Alm.AlmID);
      entry.set ("Knowlg", words[1]);
      ctx.report.line ("setAlarmKnowledge: result " + std::to_string (rc));
    }

    // One group of the statistics. names[c] belongs to fields[c] in run_stats, and every row has
    // one name for each field, in that order.
    struct StatRow
    {
      std::vector<std::string> names; // the group's item of each field shown
      long count;
    };

    // "name": the groups in natural order of their names, field by field; "count": largest
    // count first, equal counts by name.
    void sort_rows (std::vector<StatRow> &rows, const std::string &order)
    {
      // The first field whose names differ decides. If all shared fields are equal, the row with
      // fewer names comes first, which keeps the comparison a valid ordering for rows of different
      // length.
      auto by_name = [] (const StatRow &a, const StatRow &b) {
        for (std::size_t c = 0; c < a.names.size () && c < b.names.size (); ++c)
          if (const int cmp = natural_compare (a.names[c], b.names[c]))
            return cmp < 0;
        return a.names.size () < b.names.size ();
      };
      // Any order other than name or count leaves the rows as the server sent them. The sort is
      // stable, so rows that compare equal also keep that order.
      if (order == "name")
        std::stable_sort (rows.begin (), rows.end (), by_name);
      else if (order == "count")
        std::stable_sort (rows.begin (), rows.end (), [&] (const StatRow &a, const StatRow &b) {
          // Counts 5, 9, 5 come out as 9, 5, 5, and by_name settles the order of the two fives.
          return a.count != b.count ? a.count > b.count : by_name (a, b);
        });
    }

    // Checks --sort while the options are read, so run_stats refuses a misspelt order before it
    // calls the server. sort_rows itself accepts any text and would silently not sort.
    std::string sort_order (const ParsedArgs &args)
    {
      const std::string order = args.value ("--sort");
      if (args.has ("--sort") && order != "name" && order != "count")
        throw UsageError ("--sort: '" + order + "' is not name or count");
      return order;
    }

    // The code table of a StatItem field whose groups are codes; nullptr for the others.
    const CodeTable *codes_of_field (const std::string &field)
    {
      // The strings must be spelt like the names make_stat_item puts in fields, since set_group
      // looks them up here. A coded field missing from this list is shown without a name member.
      if (field == "AlarmLevel")
        return &level_codes ();
      if (field == "AlarmType")
        return &type_codes ();
      if (field == "Category")
        return &category_codes ();
      if (field == "Status")
        return &status_codes ();
      return nullptr;
    }

    // A group of a coded field named beside it ("AlarmLevelName": "critical"), as the
    // records' codes are; "" when it is no single code of the table.
    void set_group (Value &row, const std::string &field, const std::string &group)
    {
      // The group itself is kept unchanged, so a consumer of the output can still match on the
      // code; the name is only added beside it.
      row.set (field, group);
      // Only a group of exactly one character is looked up. It is cast to unsigned char so that a
      // code above 127 doesn't turn negative where char is signed. An empty group or one such as
      // "12" gets an empty name.
      if (const CodeTable *table = codes_of_field (field))
        row.set (field + "Name", group.size () == 1
                                   ? name_of (*table, static_cast<unsigned char> (group[0]))
                                   : std::string ());
    }

    // Reads and checks all options first, makes one call, then turns the parallel lists of the
    // result into rows that can be sorted and shown.
    void run_stats (Context &ctx)
    {
      if (!ctx.args.positional.empty ())
        throw UsageError ("stats takes options only ('" + ctx.args.positional[0] + "')");
      const Tovufm::NBStatFilter filter = make_stat_filter (ctx.args);
      std::vector<std::string> fields;
      // make_stat_item fills fields as well as the item. From here on the order of fields decides
      // which item list, which name and which column belong together.
      const Tovufm::StatItem item = make_stat_item (ctx.args, fields);
      const ExFilters ex = make_ex_filters (ctx.args);
      const std::string order = sort_order (ctx.args);
      Tovufm::NBStatResult_var result;
      // ex.given picks both the operation's name and the method called. The two choices must
      // agree, as the name is what call is told about the request.
      call (ctx, ex.given ? "statisticAlarmEX" : "statisticAlarm", [&] {
        return ex.given
                 ? ctx.manager ()->statisticAlarmEX (ctx.op, filter, item, ex.text1.c_str (),
                                                     ex.text2.c_str (), ex.numbers, result.out ())
                 : ctx.manager ()->statisticAlarm (ctx.op, filter, item, result.out ());
      });

      // Row i: Item1s[i] .. Item4s[i] for the grouped fields, then Data[i].
      const Tovufm::ASSeq *items[4] = { &result->Item1s, &result->Item2s, &result->Item3s,
                                        &result->Item4s };
      std::vector<StatRow> rows;
      long total = 0;
      for (CORBA::ULong i = 0; i < result->Data.length (); ++i)
        {
          // Data sets the number of rows; names starts empty and is filled field by field.
          StatRow row{ {}, result->Data[i] };
          // items has four entries, so fields must not hold more than four. An item list shorter
          // than Data gives an empty name, which keeps the row and its count.
          for (std::size_t c = 0; c < fields.size (); ++c)
            row.names.push_back (i < items[c]->length () ? std::string ((*items[c])[i]) : "");
          total += row.count;
          rows.push_back (std::move (row));
        }
      // Sorted after all rows are built, so each count moves together with its names; the parallel
      // lists in the result stay untouched.
      sort_rows (rows, order);

      Value by = Value::array ();
      for (const auto &f : fields)
        by.push (f);
      ctx.report.json ().set ("groupBy", std::move (by));
      ctx.report.json ().set ("statItem", to_value (item));
      // The result as received, in the server's order, beside the sorted rows.
      ctx.report.json ().set ("statResult", to_value (result.in ()));
      // The columns are the grouped fields followed by count, and must match the members set on
      // each row below.
      Listing listing{ "rows", fields, "" };
      listing.columns.push_back ("count");
      ctx.report.begin (listing);
      for (const auto &row : rows)
        {
          Value v = Value::object ();
          for (std::size_t c = 0; c < fields.size (); ++c)
            set_group (v, fields[c], row.names[c]);
          v.set ("count", row.count);
          ctx.report.add (v);
        }
      ctx.report.end ();
      // The sum of the counts of all rows: groups of 3 and 4 give 7.
      ctx.report.line ("total: " + std::to_string (total));
      ctx.report.json ().set ("total", total);
    }

  } // namespace

  // Appends the three commands to the table the caller collects. The entries are aggregates, so
  // the order of the values matters. knowledge stops after its run function and leaves the last
  // member at its default, while explain and stats name Command::records there.
  void add_knowledge_commands (std::vector<Command> &out)
  {
    out.push_back (
      { "explain",
        "NETYPE:ALARMID... | --since SECONDS",
        "show alarm explanations (queryAlarmExp)",
        "With --since, queryAlarmExpByTimeStamp: explanations whose knowledge was set at or after\n"
        "that time (simulator: seconds since 1970; 0 or less gives every kind of alarm).",
        { { "--since", "SECONDS", "timeStamp: use queryAlarmExpByTimeStamp" }, columns_option },
        SessionUse::job,
        run_explain,
        Command::records });
    out.push_back ({ "knowledge",
                     "NETYPE:ALARMID TEXT",
                     "store knowledge about a kind of alarm (setAlarmKnowledge)",
                     "",
                     {},
                     SessionUse::job,
                     run_knowledge });
    out.push_back (
      { "stats", "[OPTIONS]", "count alarms, grouped by alarm fields (statisticAlarm)",
        "Groups by the StatItem fields named by --by (at most four: the result has four item\n"
        "lists); with an EX filter the call is statisticAlarmEX. --sort name orders the groups by\n"
        "name, numbers in names compared as numbers (NE=2 before NE=10).",
        statistics_options (), SessionUse::job, run_stats, Command::records });
  }

} // namespace client
