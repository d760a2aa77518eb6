// tovufm-client: the fault manager's operations from the command line.
//
//   tovufm-client [OPTIONS] COMMAND [ARGUMENTS] [-ORB... VALUE]
//
// Exit status: 0 done; 1 an unexpected local failure; 2 a usage error (one line naming the
// problem); 3 a CORBA failure (one line: operation, exception, minor code, completion);
// 4 the server answered with a result that reports failure (see "results" in the output).
#include <unistd.h>

#include <cctype>
#include <cstring>
#include <strings.h>
#include <iostream>

#include "Commands.h"
#include "Session.h"

namespace client {
namespace {

enum ExitStatus { ok = 0, local_failure = 1, usage = 2, corba_failure = 3, server_result = 4 };

const std::vector<OptionSpec> &common_options() {
  static const std::vector<OptionSpec> options = {
      {"--target", "REF", "the fault manager: IOR:, corbaloc:, corbaname: or file:// (TOVUFM_TARGET)"},
      {"--json", nullptr, "write one JSON document instead of tables"},
      {"--no-login", nullptr, "use the session a login command left open under --wsid"},
      {"--quiet", nullptr, "no progress on standard error"},
      {"--help", nullptr, "show help (for a command: COMMAND --help)"},
  };
  return options;
}

const char *program = "tovufm-client";

void print_options(std::ostream &out, const std::vector<OptionSpec> &options) {
  for (const auto &o : options) {
    std::string left = std::string("  ") + o.name + (o.value_name ? std::string(" ") + o.value_name : "");
    if (left.size() < 26) left.resize(26, ' ');
    else left += "\n" + std::string(26, ' ');
    out << left << o.help << '\n';
  }
}

void print_overview(std::ostream &out) {
  out << "usage: " << program << " [OPTIONS] COMMAND [ARGUMENTS] [-ORB<option> VALUE ...]\n\n"
      << "Calls the operations of a Tovufm NorthboundFaultManager. Each command logs in, does its\n"
      << "job and logs out (OpInfo identifies the operator; the server's session lives under its Wsid).\n\n"
      << "Commands:\n";
  for (const auto &c : commands()) {
    std::string left = std::string("  ") + c.name;
    if (left.size() < 18) left.resize(18, ' ');
    out << left << c.summary << '\n';
  }
  out << "\nCommon options:\n";
  print_options(out, common_options());
  out << "\nOperator (OpInfo) options:\n";
  print_options(out, operator_options());
  out << "\nThe security token (OpInfo.Token) is never taken from the command line: set TOVUFM_TOKEN\n"
      << "(its text is the token's octets) or TOVUFM_TOKEN_FILE / --token-file (the file's octets,\n"
      << "one trailing newline dropped). It is never printed.\n"
      << "-ORB options (e.g. -ORBConnectTimeout 2000, -ORBInitRef NameService=corbaloc::host:2809/NameService)\n"
      << "go to the ORB.\n\n"
      << "Exit status: 0 done, 1 local failure, 2 usage error, 3 CORBA failure,\n"
      << "4 a result from the server other than success (0).\n\n"
      << "'" << program << " COMMAND --help' describes a command.\n";
}

void print_command_help(std::ostream &out, const Command &c) {
  std::string summary = c.summary;
  summary[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(summary[0])));
  out << "usage: " << program << " [OPTIONS] " << c.name << (*c.synopsis ? " " : "") << c.synopsis << "\n\n"
      << summary << ".\n";
  if (*c.details) out << c.details << '\n';
  if (!c.options.empty()) {
    out << "\nOptions:\n";
    print_options(out, c.options);
  }
  out << "\nCommon and operator options: see " << program << " --help.\n";
}

const Command *find_command(const std::string &first, const std::string &second, bool &two_words) {
  two_words = false;
  for (const auto &c : commands())
    if (c.name == first) return &c;
  for (const auto &c : commands())
    if (c.name == first + " " + second) {
      two_words = true;
      return &c;
    }
  return nullptr;
}

bool is_group(const std::string &word) {
  for (const auto &c : commands())
    if (std::strncmp(c.name, (word + " ").c_str(), word.size() + 1) == 0) return true;
  return false;
}

std::string group_members(const std::string &word) {
  std::string out;
  for (const auto &c : commands())
    if (std::strncmp(c.name, (word + " ").c_str(), word.size() + 1) == 0)
      out += (out.empty() ? "" : ", ") + std::string(c.name + word.size() + 1);
  return out;
}

bool takes_value(const std::string &arg) {
  const std::string name = arg.substr(0, arg.find('='));
  if (name.size() != arg.size()) return false;  // --name=value
  for (const auto *list : {&common_options(), &operator_options()})
    for (const auto &o : *list)
      if (name == o.name) return o.value_name != nullptr;
  return false;
}

int run(int argc, char **argv) {
  // -ORB options, each with its value, are the ORB's.
  std::vector<std::string> orb_args = {program}, rest;
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    if (strncasecmp(arg.c_str(), "-ORB", 4) == 0) {  // as ORB_init matches them
      orb_args.push_back(arg);
      if (i + 1 >= argc) throw UsageError("ORB option " + arg + " needs a value");
      orb_args.push_back(argv[++i]);
    } else {
      rest.push_back(arg);
    }
  }

  // The command is the first word that is not a common option or its value.
  std::size_t at = 0;
  bool help = false;
  for (; at < rest.size(); ++at) {
    if (rest[at] == "--") break;
    if (rest[at] == "--help" || rest[at] == "-h") help = true;
    else if (rest[at].size() > 1 && rest[at][0] == '-') at += takes_value(rest[at]) ? 1 : 0;
    else break;
  }
  if (at >= rest.size() || rest[at] == "--") {
    if (help) {
      print_overview(std::cout);
      return ok;
    }
    throw UsageError("no command given (see " + std::string(program) + " --help)");
  }
  std::string first = rest[at];
  if (first == "help") {
    rest.erase(rest.begin() + static_cast<long>(at));
    if (at >= rest.size()) {
      print_overview(std::cout);
      return ok;
    }
    first = rest[at];
    help = true;
  }
  const std::string second = at + 1 < rest.size() ? rest[at + 1] : "";
  bool two_words = false;
  const Command *command = find_command(first, second, two_words);
  if (!command) {
    if (is_group(first))
      throw UsageError(first + (second.empty() ? " needs one of: " : ": '" + second + "' is not one of: ") +
                       group_members(first));
    throw UsageError("unknown command '" + first + "' (see " + std::string(program) + " --help)");
  }
  rest.erase(rest.begin() + static_cast<long>(at), rest.begin() + static_cast<long>(at + (two_words ? 2 : 1)));
  for (const auto &arg : rest) {
    if (arg == "--") break;
    if (arg == "--help" || arg == "-h") help = true;
  }
  if (help) {
    print_command_help(std::cout, *command);
    return ok;
  }

  std::vector<const OptionSpec *> specs;
  for (const auto *list : {&common_options(), &operator_options(), &command->options})
    for (const auto &o : *list) specs.push_back(&o);
  const ParsedArgs args = parse_arguments(rest, specs);

  const bool no_login = args.has("--no-login");
  if (no_login && command->session != SessionUse::job)
    throw UsageError(std::string("--no-login does not apply to ") + command->name);
  const Tovufm::OpInfo op = make_op_info(args, command->session != SessionUse::job || no_login);
  const std::string target = target_of(args);
  const bool json = args.has("--json");
  const bool progress = !args.has("--quiet") && (args.has("--progress") || ::isatty(STDERR_FILENO) == 1);

  Report report(command->name);
  Context ctx(args, op, report, progress, orb_args, target, command->session == SessionUse::job && !no_login);
  auto write = [&] {
    if (json) report.write_json(std::cout);
    else report.write_text(std::cout);
    std::cout.flush();
  };
  try {
    command->run(ctx);
    ctx.finish();
  } catch (const LoginRefused &e) {
    write();
    std::cerr << program << ": " << e.what() << '\n';
    return server_result;
  } catch (const CORBA::SystemException &e) {
    ctx.abandon(server_reachable(e));
    throw;
  } catch (...) {
    ctx.abandon(true);
    throw;
  }
  write();
  if (report.server_failed()) {
    std::cerr << program << ": " << report.failures() << '\n';
    return server_result;
  }
  return ok;
}

}  // namespace
}  // namespace client

int main(int argc, char **argv) {
  using namespace client;
  try {
    return run(argc, argv);
  } catch (const UsageError &e) {
    std::cerr << program << ": " << e.what() << '\n';
    return usage;
  } catch (const CORBA::SystemException &e) {
    std::cerr << program << ": " << current_operation() << ": " << describe(e) << '\n';
    return corba_failure;
  } catch (const TargetError &e) {
    std::cerr << program << ": " << e.what() << '\n';
    return corba_failure;
  } catch (const CORBA::Exception &e) {
    std::cerr << program << ": " << current_operation() << ": " << e._name() << '\n';
    return corba_failure;
  } catch (const std::exception &e) {
    std::cerr << program << ": " << e.what() << '\n';
    return local_failure;
  }
}
