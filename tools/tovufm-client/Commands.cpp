#include "Commands.h"

namespace client {

const OptionSpec columns_option = {"--columns", "FIELD,...",
                                   "table columns: field names of the records (NE.NEFdn for nested ones)", true};
const OptionSpec ne_option = {"--ne", "NEFDN", "restrict to one element: the Ne variant of the operation (neText)"};

const std::vector<Command> &commands() {
  static const std::vector<Command> all = [] {
    std::vector<Command> out;
    add_session_commands(out);
    add_query_commands(out);
    add_handling_commands(out);
    add_comment_commands(out);
    add_knowledge_commands(out);
    add_filter_commands(out);
    add_supplier_commands(out);
    return out;
  }();
  return all;
}

Context::Context(const ParsedArgs &a, const Tovufm::OpInfo &o, Report &r, bool p,
                 std::vector<std::string> orb_args, std::string target, bool auto_login)
    : args(a), op(o), report(r), progress(p), orb_args_(std::move(orb_args)), target_(std::move(target)),
      auto_login_(auto_login) {}

Tovufm::NorthboundFaultManager_ptr Context::manager() {
  if (!connection_) connection_ = std::make_unique<Connection>(orb_args_, target_);
  if (auto_login_ && !logged_in_) {
    // An empty AlmEfdCond: the session's alarm selection is not narrowed.
    Tovufm::AlmEfdCond everything;
    calling("login");
    const CORBA::Long rc = connection_->manager()->login(op, everything);
    report.result("login", rc, rc != 0);
    if (rc != 0) {
      auto_login_ = false;
      throw LoginRefused(rc);
    }
    logged_in_ = true;
  }
  return connection_->manager();
}

CORBA::ORB_ptr Context::orb() {
  manager();
  return connection_->orb();
}

void Context::finish() {
  if (!logged_in_) return;
  logged_in_ = false;
  calling("logout");
  const CORBA::Long rc = connection_->manager()->logout(op);
  report.result("logout", rc, rc != 0);
}

void Context::abandon(bool server_reachable) {
  if (!logged_in_) return;
  logged_in_ = false;
  if (!server_reachable) return;
  const std::string failed_in = current_operation();
  try {
    connection_->manager()->logout(op);
  } catch (const CORBA::Exception &) {
    // The failure that ended the command is the one to report.
  }
  calling(failed_in.c_str());
}

bool server_reachable(const CORBA::SystemException &e) {
  return !dynamic_cast<const CORBA::TRANSIENT *>(&e) && !dynamic_cast<const CORBA::COMM_FAILURE *>(&e) &&
         !dynamic_cast<const CORBA::TIMEOUT *>(&e) && !dynamic_cast<const CORBA::BAD_INV_ORDER *>(&e);
}

std::vector<std::string> columns(const Context &ctx, const std::vector<std::string> &defaults) {
  const auto chosen = ctx.args.list("--columns");
  return chosen.empty() ? defaults : chosen;
}

}  // namespace client
