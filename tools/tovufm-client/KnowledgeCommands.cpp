// Alarm explanations, alarm knowledge and statistics.
#include <algorithm>

#include "Commands.h"
#include "Conditions.h"
#include "Records.h"

namespace client {
namespace {

void run_explain(Context &ctx) {
  const bool by_time = ctx.args.has("--since");
  if (by_time == !ctx.args.positional.empty())
    throw UsageError("give alarm identities NETYPE:ALARMID, or --since SECONDS, not both");
  Tovufm::NBAlmExpSeq_var explanations;
  if (by_time) {
    const CORBA::Long since = parse_long(ctx.args.value("--since"), "--since");
    call(ctx, "queryAlarmExpByTimeStamp", [&] {
      return ctx.manager()->queryAlarmExpByTimeStamp(ctx.op, since, explanations.out());
    });
    ctx.report.json().set("timeStamp", since);
  } else {
    Tovufm::AlmInfoSeq alarms;
    std::vector<std::string> items;
    for (const auto &word : ctx.args.positional)
      for (auto &part : split_list(word)) items.push_back(part);
    alarms.length(static_cast<CORBA::ULong>(items.size()));
    for (std::size_t i = 0; i < items.size(); ++i)
      alarms[static_cast<CORBA::ULong>(i)] = alarm_identity(items[i], "alarm identity");
    call(ctx, "queryAlarmExp", [&] { return ctx.manager()->queryAlarmExp(ctx.op, alarms, explanations.out()); });
  }

  Value list = records(explanations.in());
  ctx.report.table(Report::table_of(list, columns(ctx, {"Alm.NEType", "Alm.AlmID", "AlmName", "Category", "Level",
                                                        "Type", "LinkType", "ReasonType"})));
  // The reasons of every explanation in one table, keyed by the alarm they explain.
  Value reasons = Value::array();
  for (const Value &e : list.items())
    for (const Value &r : e.find("Reasons")->items()) {
      Value row = r;
      row.set("Alm", *e.find("Alm"));
      reasons.push(std::move(row));
    }
  if (!reasons.items().empty())
    ctx.report.table(Report::table_of(
        reasons, {"Alm.NEType", "Alm.AlmID", "ReasonId", "OperationType", "ExpTimeStamp", "Exp", "Advice"},
        "reasons:"));
  ctx.report.json().set("almExps", std::move(list));
}

void run_knowledge(Context &ctx) {
  const auto &words = ctx.args.positional;
  if (words.size() != 2) throw UsageError("give one alarm identity NETYPE:ALARMID and the knowledge text (quote it)");
  Tovufm::NBAlmKnowlgSeq knowledge;
  knowledge.length(1);
  knowledge[0].Alm = alarm_identity(words[0], "alarm identity");
  knowledge[0].Knowlg = words[1].c_str();
  const CORBA::Long rc = call(ctx, "setAlarmKnowledge", [&] {
    return ctx.manager()->setAlarmKnowledge(ctx.op, knowledge);
  }, ResultMeaning::count);
  Value &entry = ctx.report.json().set("almKnowlgs", Value::array()).push(Value::object());
  Value &alm = entry.set("Alm", Value::object());
  alm.set("NEType", knowledge[0].Alm.NEType);
  alm.set("AlmID", knowledge[0].Alm.AlmID);
  entry.set("Knowlg", words[1]);
  ctx.report.line("setAlarmKnowledge: result " + std::to_string(rc));
}

void run_stats(Context &ctx) {
  if (!ctx.args.positional.empty())
    throw UsageError("stats takes options only ('" + ctx.args.positional[0] + "')");
  const Tovufm::NBStatFilter filter = make_stat_filter(ctx.args);
  std::vector<std::string> fields;
  const Tovufm::StatItem item = make_stat_item(ctx.args, fields);
  const ExFilters ex = make_ex_filters(ctx.args);
  Tovufm::NBStatResult_var result;
  call(ctx, ex.given ? "statisticAlarmEX" : "statisticAlarm", [&] {
    return ex.given ? ctx.manager()->statisticAlarmEX(ctx.op, filter, item, ex.text1.c_str(), ex.text2.c_str(),
                                                    ex.numbers, result.out())
                    : ctx.manager()->statisticAlarm(ctx.op, filter, item, result.out());
  });

  // Row i: Item1s[i] .. Item4s[i] for the grouped fields, then Data[i].
  const Tovufm::ASSeq *items[4] = {&result->Item1s, &result->Item2s, &result->Item3s, &result->Item4s};
  TextTable t;
  const std::size_t shown = std::min<std::size_t>(fields.size(), 4);
  for (std::size_t c = 0; c < shown; ++c) t.headers.push_back(fields[c]);
  t.headers.push_back("count");
  long total = 0;
  for (CORBA::ULong i = 0; i < result->Data.length(); ++i) {
    std::vector<std::string> row;
    for (std::size_t c = 0; c < shown; ++c)
      row.push_back(i < items[c]->length() ? printable((*items[c])[i]) : "");
    row.push_back(std::to_string(result->Data[i]));
    total += result->Data[i];
    t.rows.push_back(std::move(row));
  }
  ctx.report.table(std::move(t));
  ctx.report.line("total: " + std::to_string(total));
  Value by = Value::array();
  for (const auto &f : fields) by.push(f);
  ctx.report.json().set("groupBy", std::move(by));
  ctx.report.json().set("statItem", to_value(item));
  ctx.report.json().set("statResult", to_value(result.in()));
}

}  // namespace

void add_knowledge_commands(std::vector<Command> &out) {
  out.push_back({"explain", "NETYPE:ALARMID... | --since SECONDS", "show alarm explanations (queryAlarmExp)",
                 "With --since, queryAlarmExpByTimeStamp: explanations whose knowledge was set at or after\n"
                 "that time (simulator: seconds since 1970; 0 or less gives every kind of alarm).",
                 {{"--since", "SECONDS", "timeStamp: use queryAlarmExpByTimeStamp"}, columns_option},
                 SessionUse::job, run_explain});
  out.push_back({"knowledge", "NETYPE:ALARMID TEXT", "store knowledge about a kind of alarm (setAlarmKnowledge)",
                 "", {}, SessionUse::job, run_knowledge});
  out.push_back({"stats", "[OPTIONS]", "count alarms, grouped by alarm fields (statisticAlarm)",
                 "Groups by the StatItem fields named by --by (the server uses at most four); with an EX\n"
                 "filter the call is statisticAlarmEX.",
                 statistics_options(), SessionUse::job, run_stats});
}

}  // namespace client
