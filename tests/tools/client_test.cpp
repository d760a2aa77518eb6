// tovufm-client against the simulator of the omniORB peer: usage errors, the table and
// JSON output of each command, paging, failures reported by the server, CORBA failures,
// the kept session, the security token, and corbaname: targets through omniNames.
#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "ClientProcess.h"
#include "NamingServiceProcess.h"
#include "PeerProcess.h"
#include "tao/Argument.h"
#include "tao/Arg_Traits_T.h"
#include "tao/Basic_Arguments.h"
#include "tao/Invocation_Adapter.h"
#include "tao/Naming_Resolver.h"
#include "tao/ORB.h"
#include "tao/Special_Basic_Arguments.h"
#include "tao/SystemException.h"
#include "tao/UB_String_Arguments.h"

namespace {

using Args = std::vector<std::string>;
using Env = std::map<std::string, std::string>;

const int kSimAlarms = 400;

ClientRun client(const Args &args, const Env &env = {}, const std::string &input = "") {
  return run_client(TOVUFM_CLIENT_PATH, args, env, input);
}

/// A closed port: any traffic to it fails with TRANSIENT, which a usage error must not need.
std::string closed_target() { return "corbaloc::127.0.0.1:" + std::to_string(free_loopback_port()) + "/x"; }

std::vector<std::string> lines_of(const std::string &text) {
  std::vector<std::string> lines;
  std::istringstream s(text);
  for (std::string line; std::getline(s, line);) lines.push_back(line);
  return lines;
}

struct UsageCase {
  Args args;
  const char *message;  // a part of the one line on standard error
};

TEST(ClientUsage, ErrorsAreOneLineAndExitTwoWithoutTraffic) {
  const std::string target = "--target=" + closed_target();
  const UsageCase cases[] = {
      {{}, "no command given"},
      {{target, "frobnicate"}, "unknown command 'frobnicate'"},
      {{target, "query", "--frob"}, "unknown option --frob"},
      {{target, "query", "--page-size"}, "option --page-size needs a value N"},
      {{target, "query", "--page-size", "12x"}, "--page-size: '12x' is not a number"},
      {{target, "query", "--page-size", "0"}, "--page-size must be at least 1"},
      {{target, "query", "--code1", "AB"}, "--code1: 'AB' is not a single character"},
      {{target, "query", "--level", "1,22"}, "--level: '22' is not a single character"},
      {{target, "query", "--from", "2024-13-01"}, "--from: '2024-13-01' is not a valid date"},
      {{target, "query", "--newest", "--severity"}, "only one of --code2, --newest and --severity"},
      {{target, "query", "--external", "--fdn-contains", "x"}, "no external variant"},
      {{target, "query", "extra"}, "query takes options only ('extra')"},
      {{target, "ack"}, "no alarm serial number (CSN) given"},
      {{target, "ack", "12,x"}, "alarm serial number: 'x' is not a number"},
      {{target, "ack", "99999999999"}, "'99999999999' is not a number"},
      {{target, "comment"}, "comment needs one of: get, add, update"},
      {{target, "comment", "delete", "1"}, "comment: 'delete' is not one of: get, add, update"},
      {{target, "comment", "add", "5"}, "give the alarm's CSN and the comment text"},
      {{target, "explain"}, "give alarm identities NETYPE:ALARMID, or --since SECONDS"},
      {{target, "explain", "1-1001"}, "'1-1001' is not NETYPE:ALARMID"},
      {{target, "stats", "--by", "Colour"}, "--by: 'Colour' is not a StatItem field"},
      {{target, "filter", "set", "frob", "1"}, "'frob' is not add, modify or delete"},
      {{target, "filter", "set", "add", "--param", "novalue"}, "needs one or more FILTER IDs"},
      {{target, "login"}, "needs its Wsid: give --wsid N or set TOVUFM_WSID"},
      {{target, "query", "--no-login"}, "needs its Wsid"},
      {{target, "login", "--wsid", "3", "--no-login"}, "--no-login does not apply to login"},
      {{target, "query", "--wsid", "x"}, "Wsid: 'x' is not a number"},
      {{"query"}, "no target: give --target REF or set TOVUFM_TARGET"},
      {{"--target", "http://example.org/x", "query"}, "malformed target 'http://example.org/x'"},
      {{"--target", "corbaloc:nonsense", "query"}, "malformed target 'corbaloc:nonsense': BAD_PARAM"},
      {{"--target", "IOR:zz", "query"}, "malformed target 'IOR:zz'"},
      {{"--target", "corbaname::127.0.0.1:1#a//b", "query"}, "malformed target"},
      {{target, "query", "-ORBDebugLevel", "99"}, "an -ORB option is unknown"},
      {{target, "query", "-ORBNoSuchOption", "1"}, "an -ORB option is unknown"},
      {{target, "query", "-ORBDebugLevel"}, "ORB option -ORBDebugLevel needs a value"},
      {{target, "query", "--token-file", "/nonexistent/token"}, "cannot read the token file /nonexistent/token"},
  };
  for (const auto &c : cases) {
    std::string shown;
    for (const auto &a : c.args) shown += a + " ";
    SCOPED_TRACE(shown);
    const ClientRun run = client(c.args);
    EXPECT_EQ(run.status, 2);
    EXPECT_EQ(run.out, "");
    ASSERT_EQ(run.err_lines().size(), 1u) << run.err;
    EXPECT_EQ(run.err.rfind("tovufm-client: ", 0), 0u) << run.err;
    EXPECT_NE(run.err.find(c.message), std::string::npos) << run.err;
  }
}

TEST(ClientUsage, TheTokenIsRefusedOnTheCommandLineAndNotRepeated) {
  for (const Args &args : {Args{"--target", closed_target(), "query", "--token=hunter2-secret"},
                           Args{"--target", closed_target(), "query", "--token", "hunter2-secret"},
                           Args{"--target", closed_target(), "query", "--frob=hunter2-secret"}}) {
    const ClientRun run = client(args);
    EXPECT_EQ(run.status, 2);
    EXPECT_EQ(run.err.find("hunter2"), std::string::npos) << run.err;
  }
  const ClientRun run = client({"--target", closed_target(), "query", "--token=hunter2-secret"});
  EXPECT_NE(run.err.find("never taken from the command line"), std::string::npos) << run.err;
}

TEST(ClientUsage, HelpDescribesEveryCommand) {
  const ClientRun overview = client({"--help"});
  ASSERT_EQ(overview.status, 0);
  const char *const names[] = {"login",   "logout",  "query",   "get",           "ack",          "unack",
                               "clear",   "confirm", "unconfirm", "check current", "check active", "comment get",
                               "comment add", "comment update", "explain", "knowledge", "stats", "filter list",
                               "filter set", "supplier"};
  for (const char *name : names) {
    SCOPED_TRACE(name);
    EXPECT_NE(overview.out.find(std::string("\n  ") + name + " "), std::string::npos);
    Args args;
    std::istringstream words(name);
    for (std::string w; words >> w;) args.push_back(w);
    args.push_back("--help");
    const ClientRun help = client(args);
    EXPECT_EQ(help.status, 0);
    EXPECT_EQ(help.out.rfind(std::string("usage: tovufm-client [OPTIONS] ") + name, 0), 0u) << help.out;
    // "help COMMAND" says the same.
    Args via_help = {"help"};
    via_help.insert(via_help.end(), args.begin(), args.end() - 1);
    EXPECT_EQ(client(via_help).out, help.out);
  }
  for (const char *variable : {"TOVUFM_TARGET", "TOVUFM_WSID", "TOVUFM_USER", "TOVUFM_TOKEN", "TOVUFM_TOKEN_FILE"})
    EXPECT_NE(overview.out.find(variable), std::string::npos) << variable;
}

TEST(ClientFailure, AnUnreachableServerIsOneCorbaLine) {
  const ClientRun run = client({"--target", closed_target(), "query", "-ORBConnectTimeout", "2000"});
  EXPECT_EQ(run.status, 3);
  EXPECT_EQ(run.out, "");
  // The first request is the _is_a of narrowing.
  EXPECT_EQ(run.err, "tovufm-client: _is_a: TRANSIENT minor 0x54560001 completed COMPLETED_NO\n");
}

/// TovufmTest::PeerControl::failNext, stubbed by hand.
void fail_next(CORBA::ORB_ptr orb, const std::string &control_ior, const char *operation, const char *exception,
               CORBA::ULong minor, CORBA::Char completion) {
  CORBA::Object_var control = orb->string_to_object(control_ior.c_str());
  TAO::RetArgument result;
  TAO::Arg_Traits<CORBA::Char *>::in_arg_val op(operation);
  TAO::Arg_Traits<CORBA::Char *>::in_arg_val name(exception);
  TAO::Arg_Traits<CORBA::ULong>::in_arg_val code(minor);
  TAO::Arg_Traits<ACE_InputCDR::to_char>::in_arg_val how(completion);
  TAO::Argument *args[] = {&result, &op, &name, &code, &how};
  TAO::Invocation_Adapter call(control.in(), args, 5, "failNext", 8, TAO::TAO_CO_NONE);
  call.invoke(nullptr, 0);
}

// One simulator for the suite; every run logs in under its own Wsid (its process id), so
// runs do not share sessions unless a test asks for it.
class ClientTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    dir_ = new std::string(make_dir());
    PeerProcess::Options options;
    options.mode = "sim";
    options.extra_args = {"--sim-alarms", std::to_string(kSimAlarms), "--sim-new-alarm-ms", "0"};
    options.stderr_path = *dir_ + "/peer.log";
    peer_ = new PeerProcess(TOVUFM_PEER_PATH, options);
    int argc = 1;
    char name[] = "client_test";
    char *argv[] = {name, nullptr};
    orb_ = CORBA::ORB_init(argc, argv, "client_test");
  }
  static void TearDownTestSuite() {
    orb_->destroy();
    orb_ = CORBA::ORB::_nil();
    delete peer_;
    peer_ = nullptr;
    std::system(("rm -rf '" + *dir_ + "'").c_str());
    delete dir_;
  }
  static std::string make_dir() {
    char pattern[] = "/tmp/tovufm-client-test-dir-XXXXXX";
    return ::mkdtemp(pattern);
  }

  static Env env(Env extra = {}) {
    extra.emplace("TOVUFM_TARGET", peer_->manager_ior());
    extra.emplace("TOVUFM_USER", "tester");
    return extra;
  }
  /// A run that must succeed; returns its standard output.
  static std::string ok(const Args &args, const Env &extra = {}) {
    const ClientRun run = client(args, env(extra));
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.err, "");
    return run.out;
  }
  static std::string peer_log() {
    std::ifstream in(*dir_ + "/peer.log");
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
  }
  /// The csns of a query's JSON document, in order.
  static std::vector<long> csns(const std::string &json, const char *list = "almRecords", const char *field = "Csn") {
    std::vector<long> out;
    std::istringstream s(
        json_eval(json, std::string("' '.join(str(r['") + field + "']) for r in d['" + list + "'])"));
    for (long v; s >> v;) out.push_back(v);
    return out;
  }

  static std::string *dir_;
  static PeerProcess *peer_;
  static CORBA::ORB_var orb_;
};

std::string *ClientTest::dir_;
PeerProcess *ClientTest::peer_;
CORBA::ORB_var ClientTest::orb_;

TEST_F(ClientTest, QueryPagesThroughEveryMatchWhateverThePageSize) {
  const std::string all = ok({"query", "--level", "1", "--json", "--page-size", "5000"});
  const std::vector<long> expected = csns(all);
  const long matches = std::stol(json_eval(all, "d['outNumber']"));
  ASSERT_GT(matches, 20);
  ASSERT_EQ(static_cast<long>(expected.size()), matches);
  EXPECT_EQ(json_eval(all, "all(r['Level'] == '1' for r in d['almRecords'])"), "True");
  for (const char *page : {"1", "7", "64"}) {
    SCOPED_TRACE(page);
    const std::string doc = ok({"query", "--level", "1", "--json", "--page-size", page});
    EXPECT_EQ(csns(doc), expected);
    EXPECT_EQ(json_eval(doc, "d['bufferInfo']"), "{'MaxCount': " + std::to_string(matches) + ", 'Start': " +
                                                     std::to_string(matches) + "}");
    EXPECT_EQ(json_eval(doc, "sorted(d['results'].items())"),
              "[('endQueryAlarm', 0), ('getQueryAlarmData', 0), ('login', 0), ('logout', 0), ('startQueryAlarm', 0)]");
    EXPECT_EQ(json_eval(doc, "d['command']"), "query");
  }
  // Ascending csn by default (code2 0), newest first with --newest.
  EXPECT_TRUE(std::is_sorted(expected.begin(), expected.end()));
  std::vector<long> newest = csns(ok({"query", "--level", "1", "--json", "--newest"}));
  std::reverse(newest.begin(), newest.end());
  EXPECT_EQ(newest, expected);

  // A window of the same query.
  const std::vector<long> window = csns(ok({"query", "--level", "1", "--json", "--offset", "5", "--limit", "12",
                                             "--page-size", "5"}));
  EXPECT_EQ(window, std::vector<long>(expected.begin() + 5, expected.begin() + 17));
  EXPECT_EQ(csns(ok({"query", "--level", "1", "--json", "--limit", "0"})), std::vector<long>());
}

TEST_F(ClientTest, QueryConditionsReachTheServer) {
  // The simulator applies Status, Category and FDN prefixes; the counts must add up.
  auto count = [](const Args &extra) {
    Args args = {"query", "--json", "--limit", "0"};
    args.insert(args.end(), extra.begin(), extra.end());
    return std::stol(json_eval(ok(args), "d['outNumber']"));
  };
  EXPECT_EQ(count({}), kSimAlarms);
  EXPECT_EQ(count({"--status", "1"}) + count({"--status", "2"}), kSimAlarms);
  EXPECT_EQ(count({"--category", "1,2"}) + count({"--category", "3", "--category", "4"}), kSimAlarms);
  // NE=1 is a prefix of NE=10 .. NE=19 too; NE=7, of NE=7 alone.
  EXPECT_EQ(count({"--fdn", "NE=7,"}) + count({"--fdn", "NE=1"}), count({"--fdn", "NE=7,", "--fdn", "NE=1"}));
  const std::string ex = ok({"query", "--json", "--fdn-contains", "NE=3,", "--limit", "50"});
  EXPECT_EQ(json_eval(ex, "list(d['results'])[1]"), "startQueryAlarmEX");
  EXPECT_EQ(json_eval(ex, "all('NE=3,' in r['FDN'] for r in d['almRecords'])"), "True");
}

TEST_F(ClientTest, QueryTableIsAlignedUnderItsHeaders) {
  const std::string out = ok({"query", "--level", "2", "--limit", "9", "--page-size", "4"});
  const auto lines = lines_of(out);
  ASSERT_GE(lines.size(), 11u);
  EXPECT_NE(lines[0].find("alarms match; 9 fetched from index 0 in 3 pages"), std::string::npos) << lines[0];
  const std::string &header = lines[1];
  EXPECT_EQ(header.rfind("Csn", 0), 0u);
  for (const char *column : {"Level", "Category", "Type", "Restore", "Confirm", "Id", "FDN", "Operator"}) {
    const auto at = header.find(column);
    ASSERT_NE(at, std::string::npos) << column;
    for (size_t i = 2; i < 11; ++i) {
      // Every row has a cell starting in this column: a blank before it, text at it
      // (Operator may be empty, and is last).
      if (std::string(column) == "Operator" && lines[i].size() <= at) continue;
      ASSERT_GT(lines[i].size(), at) << lines[i];
      EXPECT_EQ(lines[i][at - 1], ' ') << lines[i];
      EXPECT_NE(lines[i][at], ' ') << column << ": " << lines[i];
    }
  }
  for (size_t i = 2; i < 11; ++i) EXPECT_EQ(lines[i].substr(header.find("Level"), 1), "2");
  // Chosen columns, nested fields by their path.
  const auto chosen = lines_of(ok({"query", "--limit", "2", "--columns", "NE.NEFdn,Csn"}));
  EXPECT_EQ(chosen[1].rfind("NE.NEFdn", 0), 0u);
  EXPECT_EQ(chosen[2].rfind("NE=", 0), 0u);
}

TEST_F(ClientTest, ExternalQueryPagesByTheCountAndMatchesTheAlarmQuery) {
  const std::vector<long> alarms = csns(ok({"query", "--json", "--limit", "30"}));
  const std::string doc = ok({"query", "--external", "--json", "--limit", "30", "--page-size", "8"});
  EXPECT_EQ(csns(doc, "externalRecords", "csn"), alarms);
  EXPECT_EQ(json_eval(doc, "d['outNumber']"), std::to_string(kSimAlarms));
  EXPECT_EQ(json_eval(doc, "[k for k in d['results']]"),
            "['login', 'startExternalQuery', 'getExternalQueryData', 'endExternalQuery', 'logout']");
}

TEST_F(ClientTest, AcknowledgeTwoAlarmsThenAgain) {
  const std::vector<long> two = csns(ok({"query", "--status", "1,4", "--limit", "2", "--json"}));
  ASSERT_EQ(two.size(), 2u);
  const std::string list = std::to_string(two[0]) + "," + std::to_string(two[1]);
  const std::string out = ok({"ack", std::to_string(two[0]), std::to_string(two[1])}, {{"TOVUFM_USER", "alice"}});
  EXPECT_EQ(out, "acknowledgeAlarm 2 alarms: result 0\n");
  const std::string shown = ok({"get", list, "--json"});
  EXPECT_EQ(json_eval(shown, "[(r['Confirm'], r['Operator']) for r in d['almRecords']]"),
            "[('1', 'alice'), ('1', 'alice')]");
  // Twice: the server reports both as already acknowledged (result 2): exit status 4.
  const ClientRun again = client({"ack", list, "--json"}, env());
  EXPECT_EQ(again.status, 4);
  EXPECT_EQ(json_eval(again.out, "d['results']['acknowledgeAlarm']"), "2");
  EXPECT_EQ(again.err, "tovufm-client: acknowledgeAlarm returned 2\n");
  // Undone through the Ne variant, from standard input.
  const ClientRun undo = client({"unack", "-"}, env(), std::to_string(two[0]) + "\n" + std::to_string(two[1]) + "\n");
  EXPECT_EQ(undo.status, 0) << undo.err;
  EXPECT_EQ(json_eval(ok({"get", list, "--json"}), "[r['Confirm'] for r in d['almRecords']]"), "['0', '0']");
}

TEST_F(ClientTest, FailureReportsOfClearConfirmAndUnconfirm) {
  const std::vector<long> one = csns(ok({"query", "--status", "1,4", "--limit", "1", "--json"}));
  ASSERT_EQ(one.size(), 1u);
  const std::string csn = std::to_string(one[0]);
  const std::string confirmed = ok({"confirm", csn, "--json"});
  EXPECT_EQ(json_eval(confirmed, "d['errInfos']"), "[]");
  const ClientRun twice = client({"confirm", csn, "99999", "--json"}, env());
  EXPECT_EQ(twice.status, 4);
  EXPECT_EQ(json_eval(twice.out, "d['errInfos']"),
            "[{'errCode': 1, 'csnSeq': [99999]}, {'errCode': 2, 'csnSeq': [" + csn + "]}]");
  const ClientRun table = client({"unconfirm", csn, "99999"}, env());
  EXPECT_EQ(table.status, 4);
  EXPECT_EQ(table.out, "unConfirmAlarm 2 alarms: result 1\nfailed:\nerrCode  csnSeq\n1        99999\n");
  ok({"clear", csn});
  const ClientRun cleared = client({"check", "current", csn, "--json"}, env());
  EXPECT_EQ(cleared.status, 4);
  EXPECT_EQ(json_eval(cleared.out, "d['failReasons']"), "[{'csn': " + csn + ", 'errorCode': 4}]");
  const ClientRun wrong_ne = client({"clear", csn, "--ne", "NE=no-such", "--json"}, env());
  EXPECT_EQ(json_eval(wrong_ne.out, "(d['neText'], d['errInfos'][0]['errCode'])"), "('NE=no-such', 3)");
}

TEST_F(ClientTest, CommentsKeepEveryCharacterAndJsonStaysValid) {
  const std::string csn = std::to_string(csns(ok({"query", "--limit", "1", "--json", "--newest"}))[0]);
  const std::string text = "say \"hi\" \\ back\n\ttab \x01 bell\x07 esc\x1b[31m caf\xe9";
  ok({"comment", "add", csn, text, "--number", "42"});
  const std::string doc = ok({"comment", "get", csn, "--json"});
  // The octets that are not UTF-8 are read as ISO 8859-1.
  EXPECT_EQ(json_eval(doc, "d['outText1'] == 'say \"hi\" \\\\ back\\n\\ttab \\x01 bell\\x07 esc\\x1b[31m caf\\xe9'"), "True");
  EXPECT_EQ(json_eval(doc, "(d['outNumber'], d['outText2'], d['number1'])"), "(42, 'tester', " + csn + ")");
  // In a table no control character reaches the terminal.
  const std::string table = ok({"comment", "get", csn});
  EXPECT_EQ(table.find('\x1b'), std::string::npos);
  EXPECT_EQ(table.find('\x07'), std::string::npos);
  EXPECT_NE(table.find("say \"hi\" \\ back\\x0a\\x09tab \\x01 bell\\x07 esc\\x1b[31m caf\xc3\xa9"), std::string::npos) << table;
  ok({"comment", "update", csn, "second", "--number", "7"});
  EXPECT_EQ(json_eval(ok({"comment", "get", csn, "--json"}), "(d['outNumber'], d['outText1'])"), "(7, 'second')");
  const ClientRun twice = client({"comment", "add", csn, "again"}, env());
  EXPECT_EQ(twice.status, 4);
}

TEST_F(ClientTest, ExplanationsKnowledgeStatisticsFiltersAndTheSupplier) {
  const std::string exp = ok({"explain", "1:1001,2:1003", "--json"});
  EXPECT_EQ(json_eval(exp, "[(e['Alm']['NEType'], e['Alm']['AlmID']) for e in d['almExps']]"), "[(1, 1001), (2, 1003)]");
  EXPECT_EQ(json_eval(exp, "all(e['AlmName'] and e['Reasons'] for e in d['almExps'])"), "True");
  ok({"knowledge", "3:1005", "reseat the board"});
  const std::string known = ok({"explain", "3:1005", "--json"});
  EXPECT_EQ(json_eval(known, "[r['Exp'] for r in d['almExps'][0]['Reasons'] if r['OperationType'] == 'K']"),
            "['reseat the board']");
  EXPECT_EQ(json_eval(ok({"explain", "--since", "0", "--json"}), "len(d['almExps'])"), "60");

  const std::string stats = ok({"stats", "--by", "AlarmLevel", "--json"});
  EXPECT_EQ(json_eval(stats, "sum(d['statResult']['Data'])"), std::to_string(kSimAlarms));
  EXPECT_EQ(json_eval(stats, "d['statResult']['Item1s']"), "['1', '2', '3', '4']");
  EXPECT_EQ(json_eval(stats, "(d['groupBy'], d['statItem']['AlarmLevel'], d['statItem']['NEType'])"),
            "(['AlarmLevel'], '1', '0')");
  const auto table = lines_of(ok({"stats", "--by", "category,alarmlevel"}));
  // Grouped in the field order of StatItem, whatever the order of --by.
  EXPECT_EQ(table[0], "AlarmLevel  Category  count");
  EXPECT_EQ(table.back(), "total: " + std::to_string(kSimAlarms));
  const std::string ex = ok({"stats", "--by", "NEFDN", "--fdn-contains", "NE=5,", "--json"});
  EXPECT_EQ(json_eval(ex, "(list(d['results'])[1], d['statResult']['Item1s'])"), "('statisticAlarmEX', ['NE=5'])");

  ok({"filter", "set", "add", "71", "72", "--param", "Level=1,2", "--param", "NEType=3"});
  const std::string listed = ok({"filter", "list", "--json", "--name", "Level"});
  EXPECT_EQ(json_eval(listed, "[c['FilterID'] for c in d['filterConds']]"), "[71, 72]");
  EXPECT_EQ(json_eval(listed, "d['filterConds'][0]['FilterRule']"),
            "[{'name': 'Level', 'value': ['1', '2']}, {'name': 'NEType', 'value': ['3']}]");
  EXPECT_NE(ok({"filter", "list"}).find("71        Level=1|2; NEType=3"), std::string::npos);
  const ClientRun again = client({"filter", "set", "add", "71", "--json"}, env());
  EXPECT_EQ(again.status, 4);
  EXPECT_EQ(json_eval(again.out, "d['failInfos']"), "[{'reason': 1, 'strObject': '71'}]");
  ok({"filter", "set", "delete", "71", "72"});
  EXPECT_EQ(json_eval(ok({"filter", "list", "--json"}), "d['filterConds']"), "[]");

  const std::string supplier = ok({"supplier", "--json"});
  EXPECT_EQ(json_eval(supplier, "(d['supplier'][:4], d['shakeHandWithSupplier'])"), "('IOR:', 'ok')");
  EXPECT_NE(peer_log().find("shakeHandWithSupplier ok"), std::string::npos);
}

TEST_F(ClientTest, ASessionKeptOverSeveralRuns) {
  const Env session = {{"TOVUFM_WSID", "777001"}};
  EXPECT_NE(ok({"login"}, session).find("under Wsid 777001"), std::string::npos);
  const std::string doc = ok({"query", "--no-login", "--limit", "3", "--json"}, session);
  EXPECT_EQ(json_eval(doc, "list(d['results'])"), "['startQueryAlarm', 'getQueryAlarmData', 'endQueryAlarm']");
  EXPECT_EQ(ok({"logout", "--wsid", "777001"}), "logged out (Wsid 777001)\n");
  const ClientRun gone = client({"query", "--no-login", "--json"}, env(session));
  EXPECT_EQ(gone.status, 4);
  EXPECT_EQ(json_eval(gone.out, "d['results']"), "{'startQueryAlarm': -1}");
  EXPECT_EQ(gone.err, "tovufm-client: startQueryAlarm returned -1\n");
}

TEST_F(ClientTest, ServerExceptionsAreOneLineAndTheSessionIsClosed) {
  fail_next(orb_.in(), peer_->control_ior(), "getAlmsByCsns", "NO_PERMISSION", 0x54560042, 'M');
  const ClientRun run = client({"get", "1", "--wsid", "777002"}, env());
  EXPECT_EQ(run.status, 3);
  EXPECT_EQ(run.out, "");
  EXPECT_EQ(run.err, "tovufm-client: getAlmsByCsns: NO_PERMISSION minor 0x54560042 completed COMPLETED_MAYBE\n");
  // The automatic session was ended: the Wsid has none any more.
  const ClientRun after = client({"get", "1", "--no-login", "--wsid", "777002"}, env());
  EXPECT_EQ(after.status, 4);

  // A target that is no fault manager.
  const ClientRun control = client({"query"}, {{"TOVUFM_TARGET", peer_->control_ior()}});
  EXPECT_EQ(control.status, 3);
  EXPECT_NE(control.err.find("is not a NorthboundFaultManager"), std::string::npos) << control.err;
  EXPECT_EQ(control.err_lines().size(), 1u);
}

TEST_F(ClientTest, TheTokenIsSentButNeverShown) {
  const std::string secret = "tok-3f9c-SECRET";
  const std::string file = *dir_ + "/token";
  std::ofstream(file) << "file-" << secret << "\n";
  const std::vector<std::pair<Args, Env>> runs = {
      {{"query", "--limit", "3", "-ORBDebugLevel", "10"}, {{"TOVUFM_TOKEN", secret}}},
      {{"query", "--limit", "3", "--json", "-ORBDebugLevel", "10"}, {{"TOVUFM_TOKEN_FILE", file}}},
      {{"get", "1", "--token-file", file, "--json"}, {{"TOVUFM_TOKEN", secret}}},
      {{"login"}, {{"TOVUFM_TOKEN", secret}}},  // usage error: no Wsid
      {{"--target", closed_target(), "query", "-ORBConnectTimeout", "500", "-ORBDebugLevel", "10"},
       {{"TOVUFM_TOKEN", secret}}},
  };
  for (const auto &[args, extra] : runs) {
    const ClientRun run = client(args, env(extra));
    EXPECT_NE(run.status, -1);
    EXPECT_EQ(run.out.find("SECRET"), std::string::npos) << run.out;
    EXPECT_EQ(run.err.find("SECRET"), std::string::npos) << run.err;
  }
  EXPECT_EQ(peer_log().find("SECRET"), std::string::npos);
}

TEST_F(ClientTest, CorbanameTargetsResolveThroughANamingService) {
  std::unique_ptr<NamingServiceProcess> names;
  try {
    names = std::make_unique<NamingServiceProcess>(TOVUFM_OMNINAMES_PATH);
  } catch (const std::exception &e) {
    GTEST_SKIP() << e.what();
  }
  CORBA::Object_var root = orb_->string_to_object(names->root_url().c_str());
  CORBA::Object_var manager = orb_->string_to_object(peer_->manager_ior().c_str());
  TAO::Naming::rebind(root.in(), TAO::Naming::string_to_name("fault.manager"), manager.in());
  const std::string base = "corbaname::127.0.0.1:" + std::to_string(names->port());

  const std::string doc = ok({"query", "--limit", "3", "--json"}, {{"TOVUFM_TARGET", base + "#fault.manager"}});
  EXPECT_EQ(csns(doc).size(), 3u);
  const std::string rir = ok({"--target", "corbaname:rir:#fault.manager", "query", "--limit", "1", "--json",
                              "-ORBInitRef", "NameService=" + names->root_url()});
  EXPECT_EQ(csns(rir).size(), 1u);

  const ClientRun missing = client({"--target", base + "#fault.other", "query"}, env());
  EXPECT_EQ(missing.status, 3);
  EXPECT_EQ(missing.err, "tovufm-client: string_to_object: OBJECT_NOT_EXIST minor 0x54560201 completed COMPLETED_NO\n");
}

}  // namespace
