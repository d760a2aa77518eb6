// query (the alarm and external query families, paged) and get (alarms by serial number).
#include <algorithm>

#include "Commands.h"
#include "Conditions.h"
#include "Progress.h"
#include "Records.h"

namespace client {
namespace {

const std::vector<std::string> alarm_columns = {"Csn",     "Level", "Category", "Type", "Restore",
                                                "Confirm", "Id",    "FDN",      "Operator"};
const std::vector<std::string> external_columns = {"csn",  "level", "category",  "type",
                                                   "isCleared", "isAcked", "id", "alarmName",
                                                   "fdn", "lNEOccurDate", "lNEOccurTime"};

struct QuerySettings {
  CORBA::Char code1, code2, code3;
  CORBA::Long page_size, offset, limit;  // limit < 0: no limit
};

QuerySettings settings_of(const ParsedArgs &a) {
  QuerySettings s;
  s.code1 = static_cast<CORBA::Char>(parse_char(a.value("--code1", "A"), "--code1"));
  const int orders = a.has("--code2") + a.has("--newest") + a.has("--severity");
  if (orders > 1) throw UsageError("give only one of --code2, --newest and --severity");
  s.code2 = a.has("--newest")     ? '1'
            : a.has("--severity") ? '2'
                                  : static_cast<CORBA::Char>(parse_char(a.value("--code2", "0"), "--code2"));
  if (a.has("--code3") && a.has("--no-cleared")) throw UsageError("give only one of --code3 and --no-cleared");
  s.code3 = a.has("--no-cleared") ? '0' : static_cast<CORBA::Char>(parse_char(a.value("--code3", "1"), "--code3"));
  s.page_size = parse_long(a.value("--page-size", "500"), "--page-size");
  if (s.page_size < 1) throw UsageError("--page-size must be at least 1");
  s.offset = parse_long(a.value("--offset", "0"), "--offset");
  if (s.offset < 0) throw UsageError("--offset must not be negative");
  s.limit = a.has("--limit") ? parse_long(a.value("--limit"), "--limit") : -1;
  if (a.has("--limit") && s.limit < 0) throw UsageError("--limit must not be negative");
  return s;
}

CORBA::Long next_page_size(const QuerySettings &s, long fetched) {
  return s.limit < 0 ? s.page_size : static_cast<CORBA::Long>(std::min<long>(s.page_size, s.limit - fetched));
}

std::string fetched_text(long fetched, long pages, long offset) {
  return std::to_string(fetched) + " fetched from index " + std::to_string(offset) + " in " + std::to_string(pages) +
         (pages == 1 ? " page" : " pages");
}

// Runs a closing call after a failure that left the server reachable, then rethrows.
template <class Close>
[[noreturn]] void close_and_rethrow(const CORBA::SystemException &e, Close close) {
  if (server_reachable(e)) {
    try {
      close();
    } catch (const CORBA::Exception &) {
      // The first failure is the one to report.
    }
  }
  throw;
}

void run_alarm_query(Context &ctx, const QuerySettings &s) {
  const Tovufm::QueryCond cond = make_query_cond(ctx.args);
  const ExFilters ex = make_ex_filters(ctx.args);
  CORBA::Long matches = 0;
  const char *start_op = ex.given ? "startQueryAlarmEX" : "startQueryAlarm";
  const CORBA::Long rc = call(ctx, start_op, [&] {
    return ex.given ? ctx.manager()->startQueryAlarmEX(ctx.op, s.code1, s.code2, s.code3, cond, ex.text1.c_str(),
                                                     ex.text2.c_str(), ex.numbers, matches)
                    : ctx.manager()->startQueryAlarm(ctx.op, s.code1, s.code2, s.code3, cond, matches);
  });
  Value &doc = ctx.report.json();
  doc.set("outNumber", matches);
  if (rc != 0) {
    ctx.report.line(std::string(start_op) + " returned " + std::to_string(rc) + "; no query was opened");
    return;
  }

  Value records = Value::array();
  Tovufm::BufferInfo buffer{0, 0};
  long fetched = 0, pages = 0;
  try {
    CORBA::Long next = s.offset;
    const long goal = s.limit < 0 ? std::max<long>(0, matches - s.offset)
                                  : std::min<long>(s.limit, std::max<long>(0, matches - s.offset));
    Progress progress(ctx.progress, "alarms");
    for (;;) {
      const CORBA::Long want = next_page_size(s, fetched);
      if (want <= 0) break;
      Tovufm::AlmRecordSeq_var page;
      const CORBA::Long page_rc = call(ctx, "getQueryAlarmData", [&] {
        return ctx.manager()->getQueryAlarmData(ctx.op, s.code1, next, want, page.out(), buffer);
      });
      if (page_rc != 0) break;
      for (CORBA::ULong i = 0; i < page->length(); ++i) records.push(to_value(page[i]));
      fetched += page->length();
      ++pages;
      progress.update(fetched, goal);
      // The server says where the next page starts; one that does not move on is taken
      // to have nothing more.
      const CORBA::Long after = buffer.Start > next ? buffer.Start : next + static_cast<CORBA::Long>(page->length());
      if (after == next || after >= buffer.MaxCount) break;
      next = after;
    }
  } catch (const CORBA::SystemException &e) {
    close_and_rethrow(e, [&] { ctx.manager()->endQueryAlarm(ctx.op, s.code1); });
  }
  call(ctx, "endQueryAlarm", [&] { return ctx.manager()->endQueryAlarm(ctx.op, s.code1); });

  doc.set("bufferInfo", to_value(buffer));
  ctx.report.line("query " + std::string(1, static_cast<char>(s.code1)) + ": " + std::to_string(matches) +
                  " alarms match; " + fetched_text(fetched, pages, s.offset));
  ctx.report.table(Report::table_of(records, columns(ctx, alarm_columns)));
  doc.set("almRecords", std::move(records));
}

void run_external_query(Context &ctx, const QuerySettings &s) {
  if (make_ex_filters(ctx.args).given)
    throw UsageError("--fdn-contains, --name-contains and --alarm-number have no external variant");
  const Tovufm::QueryCond cond = make_query_cond(ctx.args);
  CORBA::Long matches = 0;
  const CORBA::Long rc = call(ctx, "startExternalQuery", [&] {
    return ctx.manager()->startExternalQuery(ctx.op, s.code1, s.code2, s.code3, cond, matches);
  });
  Value &doc = ctx.report.json();
  doc.set("outNumber", matches);
  if (rc != 0) {
    ctx.report.line("startExternalQuery returned " + std::to_string(rc) + "; no query was opened");
    return;
  }

  Value records = Value::array();
  long fetched = 0, pages = 0;
  try {
    CORBA::Long next = s.offset;
    const long goal = s.limit < 0 ? std::max<long>(0, matches - s.offset)
                                  : std::min<long>(s.limit, std::max<long>(0, matches - s.offset));
    Progress progress(ctx.progress, "alarms");
    // No BufferInfo here: the count from startExternalQuery bounds the pages.
    while (next < matches) {
      const CORBA::Long want = next_page_size(s, fetched);
      if (want <= 0) break;
      Tovufm::ExternalAlarmRecordSeq_var page;
      const CORBA::Long page_rc = call(ctx, "getExternalQueryData", [&] {
        return ctx.manager()->getExternalQueryData(ctx.op, s.code1, next, want, page.out());
      }, ResultMeaning::count);
      if (page_rc < 0 || page->length() == 0) break;
      for (CORBA::ULong i = 0; i < page->length(); ++i) records.push(to_value(page[i]));
      fetched += page->length();
      next += static_cast<CORBA::Long>(page->length());
      ++pages;
      progress.update(fetched, goal);
    }
  } catch (const CORBA::SystemException &e) {
    close_and_rethrow(e, [&] { ctx.manager()->endExternalQuery(ctx.op, s.code1); });
  }
  call(ctx, "endExternalQuery", [&] { return ctx.manager()->endExternalQuery(ctx.op, s.code1); });

  ctx.report.line("external query " + std::string(1, static_cast<char>(s.code1)) + ": " + std::to_string(matches) +
                  " alarms match; " + fetched_text(fetched, pages, s.offset));
  ctx.report.table(Report::table_of(records, columns(ctx, external_columns)));
  doc.set("externalRecords", std::move(records));
}

void run_query(Context &ctx) {
  if (!ctx.args.positional.empty())
    throw UsageError("query takes options only ('" + ctx.args.positional[0] + "')");
  const QuerySettings s = settings_of(ctx.args);
  if (ctx.args.has("--external"))
    run_external_query(ctx, s);
  else
    run_alarm_query(ctx, s);
}

void run_get(Context &ctx) {
  const Tovufm::LGSeq csns = alarm_csns(ctx.args.positional);
  Tovufm::AlmRecordSeq_var found;
  const CORBA::Long rc =
      call(ctx, "getAlmsByCsns", [&] { return ctx.manager()->getAlmsByCsns(ctx.op, csns, found.out()); });
  Value records = Value::array();
  for (CORBA::ULong i = 0; i < found->length(); ++i) records.push(to_value(found[i]));
  ctx.report.line(std::to_string(found->length()) + " of " + std::to_string(csns.length()) + " alarms found" +
                  (rc != 0 ? " (getAlmsByCsns returned " + std::to_string(rc) + ")" : ""));
  ctx.report.table(Report::table_of(records, columns(ctx, alarm_columns)));
  ctx.report.json().set("alarmCsns", csn_list(csns));
  ctx.report.json().set("almRecords", std::move(records));
}

}  // namespace

void add_query_commands(std::vector<Command> &out) {
  std::vector<OptionSpec> query_options = {
      {"--code1", "C", "the query's name (code1 and code; default A)"},
      {"--code2", "C", "code2 (default 0; simulator: 1 newest first, 2 most severe first, else ascending csn)"},
      {"--newest", nullptr, "code2 1"},
      {"--severity", nullptr, "code2 2"},
      {"--code3", "C", "code3 (default 1; simulator: 0 leaves cleared alarms out)"},
      {"--no-cleared", nullptr, "code3 0"},
      {"--page-size", "N", "alarms per getQueryAlarmData call (number2; default 500)"},
      {"--offset", "N", "index of the first alarm to fetch (number1 of the first page; default 0)"},
      {"--limit", "N", "fetch at most N alarms (default: all that match)"},
      {"--external", nullptr, "the external query family (startExternalQuery, getExternalQueryData)"},
      {"--progress", nullptr, "show progress on standard error even when it is no terminal"},
      columns_option,
  };
  for (const auto &o : query_condition_options()) query_options.push_back(o);
  out.push_back({"query", "[OPTIONS]", "run an alarm query and page through its results",
                 "Opens a query with startQueryAlarm (startQueryAlarmEX when an EX filter is given),\n"
                 "fetches its pages with getQueryAlarmData while BufferInfo.Start < MaxCount, then\n"
                 "ends it with endQueryAlarm (also after a failure, when the server is reachable).\n"
                 "Lists take comma-separated values or the option repeated.",
                 query_options, SessionUse::job, run_query});
  out.push_back({"get", "CSN...", "show alarms by serial number (getAlmsByCsns)",
                 "CSNs are separated by spaces or commas; '-' reads them from standard input.",
                 {columns_option}, SessionUse::job, run_get});
}

}  // namespace client
