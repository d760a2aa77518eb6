// query (the alarm and external query families, paged) and get (alarms by serial number).
#include <algorithm>

#include "Commands.h"
#include "Conditions.h"
#include "Interrupt.h"
#include "Paging.h"
#include "Progress.h"
#include "Records.h"
#include "Times.h"

namespace client
{
  namespace
  {

    // Default columns, spelt like the members of each record type: Csn in an alarm record, csn in
    // an external one.
    const std::vector<std::string> alarm_columns = { "Csn",  "Level",   "Category",
                                                     "Type", "Restore", "Confirm",
                                                     "Id",   "FDN",     "Operator" };
    const std::vector<std::string> external_columns = { "csn",          "level",       "category",
                                                        "type",         "isCleared",   "isAcked",
                                                        "id",           "alarmName",   "fdn",
                                                        "lNEOccurDate", "lNEOccurTime" };

    struct QuerySettings
    {
      // code1 names the query: the same value goes to the start, page and end calls. settings_of
      // ensures that page_size is at least 1 and offset is not negative.
      CORBA::Char code1, code2, code3;
      CORBA::Long page_size, offset, limit; // limit < 0: no limit
    };

    QuerySettings settings_of (const ParsedArgs &a)
    {
      QuerySettings s;
      s.code1 = static_cast<CORBA::Char> (parse_char (a.value ("--code1", "A"), "--code1"));
      // has () is added up as 0 or 1, so --newest with --severity gives 2 and is refused instead
      // of one silently winning.
      const int orders = a.has ("--code2") + a.has ("--newest") + a.has ("--severity");
      if (orders > 1)
        throw UsageError ("give only one of --code2, --newest and --severity");
      // The two flags are short forms for a value of --code2; without them the option is parsed,
      // "0" by default.
      s.code2 = a.has ("--newest") ? '1'
                : a.has ("--severity")
                  ? '2'
                  : static_cast<CORBA::Char> (parse_char (a.value ("--code2", "0"), "--code2"));
      if (a.has ("--code3") && a.has ("--no-cleared"))
        throw UsageError ("give only one of --code3 and --no-cleared");
      s.code3 = a.has ("--no-cleared")
                  ? '0'
                  : static_cast<CORBA::Char> (parse_char (a.value ("--code3", "1"), "--code3"));
      // At least 1, because next_page_size uses 0 to mean that the limit is reached, and the
      // paging loops would stop before the first page.
      s.page_size = parse_long (a.value ("--page-size", "500"), "--page-size");
      if (s.page_size < 1)
        throw UsageError ("--page-size must be at least 1");
      s.offset = parse_long (a.value ("--offset", "0"), "--offset");
      if (s.offset < 0)
        throw UsageError ("--offset must not be negative");
      // -1 stands for no limit, which is why a negative number from the user is refused. --limit 0
      // is allowed: the query is opened and ended, and no page is fetched.
      s.limit = a.has ("--limit") ? parse_long (a.value ("--limit"), "--limit") : -1;
      if (a.has ("--limit") && s.limit < 0)
        throw UsageError ("--limit must not be negative");
      return s;
    }

    // With a page size of 500 and a limit of 1200 the calls ask for 500, 500 and 200; then 1200 -
    // 1200 gives 0 and the loop ends. Without a limit it is the full page size each time.
    CORBA::Long next_page_size (const QuerySettings &s, long fetched)
    {
      return s.limit < 0
               ? s.page_size
               : static_cast<CORBA::Long> (std::min<long> (s.page_size, s.limit - fetched));
    }

    std::string fetched_text (long fetched, long pages, long offset)
    {
      return std::to_string (fetched) + " fetched from index " + std::to_string (offset) + " in "
             + std::to_string (pages) + (pages == 1 ? " page" : " pages");
    }

    // Runs a closing call after a failure that left the server reachable, then rethrows.
    template <class Close>
    [[noreturn]] void close_and_rethrow (const CORBA::SystemException &e, Close close)
    {
      // If the failure means the server can't be reached, the closing call would fail as well, so
      // it isn't tried.
      if (server_reachable (e))
        {
          try
            {
              close ();
            }
          catch (const CORBA::Exception &)
            {
              // The first failure is the one to report.
            }
        }
      // Rethrows the exception the caller is handling, with its original type. The inner handler
      // has ended by now, so a failure of close doesn't take its place. This only works when
      // called from inside a catch block.
      throw;
    }

    // Starts a query. One whose start a signal gave up may have been opened on the server
    // all the same: it is ended before the run stops.
    template <class Start, class End>
    CORBA::Long
    start_query (Context &ctx, const char *operation, Start start, const char *closing, End end)
    {
      // Returns the result of the start call when it completes. start and end are given together
      // so that the same query can be ended from here if the reply never came.
      try
        {
          return call (ctx, operation, start);
        }
      catch (const CORBA::SystemException &)
        {
          // Both conditions matter. Without a signal this is an ordinary failure. With one, the
          // query can exist only if the start request itself was in flight; if the call given up
          // was an earlier one, there is nothing to end.
          if (!interrupted () || current_operation () != operation)
            throw; // not interrupted, or before the request (connecting, logging in)
          call_closing (ctx, closing, end);
          // Replaces the CORBA exception, so the run ends as an interrupted one and not as a
          // failed call.
          throw Interrupted ();
        }
    }

    // Where the paging of a query stands.
    struct Paging
    {
      // Passed by reference to the paging functions, so the counts are still there for the summary
      // when an exception ends the paging halfway.
      long fetched = 0, pages = 0;
      bool interrupted = false;
    };

    std::string
    summary_text (const char *family, const QuerySettings &s, long matches, const Paging &p)
    {
      // matches is the server's count for the whole query, while fetched counts the records
      // received in this run, so the two differ with an offset, a limit or an interruption.
      return std::string (family) + " " + std::string (1, static_cast<char> (s.code1)) + ": "
             + std::to_string (matches) + " alarms match; "
             + fetched_text (p.fetched, p.pages, s.offset)
             + (p.interrupted ? " (interrupted)" : "");
    }

    // The number of alarms this run can fetch, used as the total for progress. With 1000 matches
    // and an offset of 900, 100 are left, so a limit of 500 gives 100 and a limit of 20 gives 20.
    // An offset past the end gives 0, not a negative number.
    long goal_of (const QuerySettings &s, long matches)
    {
      const long left = std::max<long> (0, matches - s.offset);
      return s.limit < 0 ? left : std::min<long> (s.limit, left);
    }

    // Fetches the pages of an open alarm query, writing each record as it arrives.
    void page_alarm_query (Context &ctx, const QuerySettings &s, long matches, Paging &p,
                           Tovufm::BufferInfo &buffer)
    {
      // Index of the next alarm to ask for, counted from the start of the whole result and not
      // from the offset.
      CORBA::Long next = s.offset;
      Progress progress (ctx.progress, "alarms");
      for (;;)
        {
          // Tested before the signal, so a run that has just reached its limit ends as complete
          // even if a signal came with the last page.
          const CORBA::Long want = next_page_size (s, p.fetched);
          if (want <= 0)
            break;
          // An output that can't be written any more is treated like a signal: no more pages are
          // fetched, and the caller still ends the query.
          if (interrupted () || !ctx.report.writable ())
            {
              p.interrupted = true;
              break;
            }
          Tovufm::AlmRecordSeq_var page;
          // buffer belongs to the caller and is passed to each page call. Its last content steers
          // next_page below and is later shown as bufferInfo.
          const CORBA::Long page_rc = call (ctx, "getQueryAlarmData", [&] {
            return ctx.manager ()->getQueryAlarmData (ctx.op, s.code1, next, want, page.out (),
                                                      buffer);
          });
          // Any result other than 0 ends the paging. The pages already written stay, and the
          // caller ends the query as usual.
          if (page_rc != 0)
            break;
          for (CORBA::ULong i = 0; i < page->length (); ++i)
            ctx.report.add (to_value (page[i]));
          // Once per page, so that a reader gets the records while later pages are still being
          // fetched.
          ctx.report.flush ();
          // Counts what arrived, not what was asked for, so a short page makes the next request
          // larger where a limit applies.
          p.fetched += page->length ();
          ++p.pages;
          progress.update (p.fetched, goal_of (s, matches));
          // Given next, the size of this page and the server's Start and MaxCount; the loop goes
          // on only while it returns true.
          if (!next_page (next, page->length (), buffer.Start, buffer.MaxCount))
            break;
        }
    }

    // Opens the query, pages through it and ends it. Once the start has returned 0, each way out
    // goes through an endQueryAlarm, except a failure that left the server out of reach.
    void run_alarm_query (Context &ctx, const QuerySettings &s)
    {
      // Columns, conditions and EX filters are read before the start call, so a usage error can't
      // leave a query open on the server.
      const auto shown = columns (ctx, alarm_columns, to_value (Tovufm::AlmRecord ()));
      const Tovufm::QueryCond cond = make_query_cond (ctx.args);
      const ExFilters ex = make_ex_filters (ctx.args);
      CORBA::Long matches = 0;
      // Must name the method chosen in the lambda below: start_query compares this name with the
      // current operation to see whether the start was in flight.
      const char *start_op = ex.given ? "startQueryAlarmEX" : "startQueryAlarm";
      const CORBA::Long rc = start_query (
        ctx, start_op,
        [&] {
          return ex.given
                   ? ctx.manager ()->startQueryAlarmEX (ctx.op, s.code1, s.code2, s.code3, cond,
                                                        ex.text1.c_str (), ex.text2.c_str (),
                                                        ex.numbers, matches)
                   : ctx.manager ()->startQueryAlarm (ctx.op, s.code1, s.code2, s.code3, cond,
                                                      matches);
        },
        "endQueryAlarm", [&] { return ctx.manager ()->endQueryAlarm (ctx.op, s.code1); });
      Value &doc = ctx.report.json ();
      doc.set ("outNumber", matches);
      // Nothing was opened, so the function returns without endQueryAlarm; outNumber is already in
      // the document.
      if (rc != 0)
        {
          ctx.report.line (std::string (start_op) + " returned " + std::to_string (rc)
                           + "; no query was opened");
          return;
        }

      // Starts at zero, so bufferInfo has defined values even if no page is fetched, as with
      // --limit 0.
      Tovufm::BufferInfo buffer{ 0, 0 };
      Paging p;
      ctx.report.begin ({ "almRecords", shown, "Csn" });
      try
        {
          page_alarm_query (ctx, s, matches, p, buffer);
        }
      catch (const CORBA::SystemException &e)
        {
          // After a signal, the page in flight was given up: the query is ended below.
          if (!interrupted ())
            close_and_rethrow (e, [&] { ctx.manager ()->endQueryAlarm (ctx.op, s.code1); });
          // Set here because the exception left page_alarm_query in the middle of a call, before
          // it could note the interruption itself.
          p.interrupted = true;
        }
      // The list is closed before the goodbye, so the records already fetched form a complete list
      // whatever becomes of the closing call.
      ctx.report.end ();
      call_closing (ctx, "endQueryAlarm",
                    [&] { return ctx.manager ()->endQueryAlarm (ctx.op, s.code1); });

      ctx.report.json ().set ("bufferInfo", to_value (buffer));
      ctx.report.json ().set ("fetched", p.fetched);
      ctx.report.line (summary_text ("query", s, matches, p));
      // Last on purpose: the query has been ended and the summary and counts are written before
      // the run is reported as interrupted.
      if (p.interrupted)
        throw Interrupted ();
    }

    // Fetches the pages of an open external query; no BufferInfo here: the count from
    // startExternalQuery bounds the pages.
    void page_external_query (Context &ctx, const QuerySettings &s, long matches, Paging &p)
    {
      CORBA::Long next = s.offset;
      Progress progress (ctx.progress, "alarms");
      // An offset at or past the number of matches makes no page call at all.
      while (next < matches)
        {
          const CORBA::Long want = next_page_size (s, p.fetched);
          if (want <= 0)
            break;
          if (interrupted () || !ctx.report.writable ())
            {
              p.interrupted = true;
              break;
            }
          Tovufm::ExternalAlarmRecordSeq_var page;
          const CORBA::Long page_rc = call (
            ctx, "getExternalQueryData",
            [&] {
              return ctx.manager ()->getExternalQueryData (ctx.op, s.code1, next, want,
                                                           page.out ());
            },
            ResultMeaning::count);
          // The result is a count here, so only a negative one is a failure, unlike the 0 for
          // success of getQueryAlarmData. An empty page also ends the loop: with nothing received,
          // asking again would not get any further.
          if (page_rc < 0 || page->length () == 0)
            break;
          for (CORBA::ULong i = 0; i < page->length (); ++i)
            ctx.report.add (to_value (page[i]));
          ctx.report.flush ();
          p.fetched += page->length ();
          ++p.pages;
          progress.update (p.fetched, goal_of (s, matches));
          // The 0 and the count of matches take the places that BufferInfo.Start and MaxCount have
          // in the alarm query.
          if (!next_page (next, page->length (), 0, matches))
            break;
        }
    }

    // Follows the same steps as run_alarm_query with the external operations; a change to the
    // order of closing, summary and Interrupted belongs in both.
    void run_external_query (Context &ctx, const QuerySettings &s)
    {
      // Refused, not ignored: otherwise the user would get alarms the filter was meant to leave
      // out.
      if (make_ex_filters (ctx.args).given)
        throw UsageError (
          "--fdn-contains, --name-contains and --alarm-number have no external variant");
      const auto shown = columns (ctx, external_columns, to_value (Tovufm::ExternalAlarmRecord ()));
      const Tovufm::QueryCond cond = make_query_cond (ctx.args);
      CORBA::Long matches = 0;
      const CORBA::Long rc = start_query (
        ctx, "startExternalQuery",
        [&] {
          return ctx.manager ()->startExternalQuery (ctx.op, s.code1, s.code2, s.code3, cond,
                                                     matches);
        },
        "endExternalQuery", [&] { return ctx.manager ()->endExternalQuery (ctx.op, s.code1); });
      Value &doc = ctx.report.json ();
      doc.set ("outNumber", matches);
      if (rc != 0)
        {
          ctx.report.line ("startExternalQuery returned " + std::to_string (rc)
                           + "; no query was opened");
          return;
        }

      Paging p;
      // Captured by value below, so the cell function doesn't depend on this variable when it is
      // called for a record.
      const bool utc = ctx.args.has ("--utc");
      ctx.report.begin (
        { "externalRecords", shown, "csn",
          [utc] (const Value &record, const std::string &column, std::string &text) {
            return moment_cell (record, column, utc, text);
          } });
      try
        {
          page_external_query (ctx, s, matches, p);
        }
      catch (const CORBA::SystemException &e)
        {
          // Without a signal this is a real failure: the query is closed if the server can be
          // reached, and the first exception goes on to the caller. After a signal the code
          // carries on to the normal ending below.
          if (!interrupted ())
            close_and_rethrow (e, [&] { ctx.manager ()->endExternalQuery (ctx.op, s.code1); });
          p.interrupted = true;
        }
      ctx.report.end ();
      call_closing (ctx, "endExternalQuery",
                    [&] { return ctx.manager ()->endExternalQuery (ctx.op, s.code1); });

      ctx.report.json ().set ("fetched", p.fetched);
      ctx.report.line (summary_text ("external query", s, matches, p));
      // Reached after a signal or a failed output, when the list, the closing call and the summary
      // are done.
      if (p.interrupted)
        throw Interrupted ();
    }

    void run_query (Context &ctx)
    {
      if (!ctx.args.positional.empty ())
        throw UsageError ("query takes options only ('" + ctx.args.positional[0] + "')");
      // Checked once for both families, since they share the codes, page size, offset and limit.
      const QuerySettings s = settings_of (ctx.args);
      if (ctx.args.has ("--external"))
        run_external_query (ctx, s);
      else
        run_alarm_query (ctx, s);
    }

    void run_get (Context &ctx)
    {
      const Tovufm::LGSeq csns = alarm_csns (ctx.args.positional);
      // Comes before the call, so a run without alarms to look up never asks the server.
      if (no_alarms_given (ctx, csns))
        return;
      const auto shown = columns (ctx, alarm_columns, to_value (Tovufm::AlmRecord ()));
      Tovufm::AlmRecordSeq_var found;
      const CORBA::Long rc = call (ctx, "getAlmsByCsns", [&] {
        return ctx.manager ()->getAlmsByCsns (ctx.op, csns, found.out ());
      });
      // The numbers asked for are put beside the records found, so a reader of the output can tell
      // which ones are missing.
      ctx.report.json ().set ("alarmCsns", csn_list (csns));
      ctx.report.begin ({ "almRecords", shown, "Csn" });
      for (CORBA::ULong i = 0; i < found->length (); ++i)
        ctx.report.add (to_value (found[i]));
      ctx.report.end ();
      // Missing alarms are not an error: three numbers with two records give "2 of 3 alarms
      // found". A result other than 0 is added to the line and doesn't stop the listing.
      ctx.report.line (std::to_string (found->length ()) + " of " + std::to_string (csns.length ())
                       + " alarms found"
                       + (rc != 0 ? " (getAlmsByCsns returned " + std::to_string (rc) + ")" : ""));
    }

  } // namespace

  void add_query_commands (std::vector<Command> &out)
  {
    // The options of query alone. Both families share this list, and run_query looks for
    // --external to choose between them.
    std::vector<OptionSpec> query_options = {
      { "--code1", "C", "the query's name (code1 and code; default A)" },
      { "--code2", "C",
        "code2 (default 0; simulator: 1 newest first, 2 most severe first, else ascending csn)" },
      { "--newest", nullptr, "code2 1" },
      { "--severity", nullptr, "code2 2" },
      { "--code3", "C", "code3 (default 1; simulator: 0 leaves cleared alarms out)" },
      { "--no-cleared", nullptr, "code3 0" },
      { "--page-size", "N", "alarms per getQueryAlarmData call (number2; default 500)" },
      { "--offset", "N",
        "index of the first alarm to fetch (number1 of the first page; default 0)" },
      { "--limit", "N", "fetch at most N alarms (default: all that match)" },
      { "--external", nullptr,
        "the external query family (startExternalQuery, getExternalQueryData)" },
      { "--progress", nullptr, "show progress on standard error even when it is no terminal" },
      columns_option,
    };
    // The condition options are appended after the paging options, from the list that is kept with
    // the code for conditions.
    for (const auto &o : query_condition_options ())
      query_options.push_back (o);
    // query and get both end with Command::records_with_ids, and their listings name an id column
    // to go with it: Csn, or csn for external records.
    out.push_back (
      { "query", "[OPTIONS]", "run an alarm query and page through its results",
        "Opens a query with startQueryAlarm (startQueryAlarmEX when an EX filter is given),\n"
        "fetches its pages with getQueryAlarmData while BufferInfo.Start < MaxCount, writing\n"
        "each page as it arrives, then ends it with endQueryAlarm (also after a failure, when\n"
        "the server is reachable, and after Ctrl-C). Lists take comma-separated values or the\n"
        "option repeated. --output ids prints one Csn per line, for 'ack -' and kin.",
        query_options, SessionUse::job, run_query, Command::records_with_ids });
    out.push_back ({ "get",
                     "CSN...",
                     "show alarms by serial number (getAlmsByCsns)",
                     "CSNs are separated by spaces or commas; '-' reads them from standard input.",
                     { columns_option },
                     SessionUse::job,
                     run_get,
                     Command::records_with_ids });
  }

} // namespace client
