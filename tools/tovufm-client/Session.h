// The connection to the fault manager and the operator's identity (OpInfo) that every call
// carries.
//
// Operator fields, each from its option or else its environment variable:
//   Wsid      --wsid N         TOVUFM_WSID      default: this process's id
//   Domain    --domain TEXT    TOVUFM_DOMAIN    default: ""
//   Username  --user NAME      TOVUFM_USER      default: $USER, else "operator"
//   Userid    --userid N       TOVUFM_USERID    default: 0
//   Terminal  --terminal NAME  TOVUFM_TERMINAL  default: the host name
//   Token     --token-file PATH, else TOVUFM_TOKEN_FILE, else the octets of TOVUFM_TOKEN;
//             default: empty. Never from the command line; never printed.
#ifndef TOVUFM_CLIENT_SESSION_H
#define TOVUFM_CLIENT_SESSION_H

#include <stdexcept>
#include <string>
#include <vector>

#include "Arguments.h"
#include "CorbaFailure.h"
#include "OrbSetup.h"
#include "TovufmC.h"
#include "tao/ORB.h"
#include "tao/SystemException.h"

namespace client
{

  /// The options above, for --help and the parser.
  const std::vector<OptionSpec> &operator_options ();

  /// Builds the OpInfo. @a wsid_required: a session that outlives this run needs a Wsid the
  /// next run can name again, so the process id will not do.
  Tovufm::OpInfo make_op_info (const ParsedArgs &args, bool wsid_required);

  /// The security token: the file's octets (one trailing newline dropped) or TOVUFM_TOKEN's.
  std::string read_token (const ParsedArgs &args);

  /// The target from --target or TOVUFM_TARGET, checked to be an IOR:, corbaloc:,
  /// corbaname: or file:// reference (UsageError otherwise).
  std::string target_of (const ParsedArgs &args);

  class Connection
  {
  public:
    /// Starts the ORB with @a orb_args (argv[0] first) and resolves @a target. A reference
    /// that is malformed is a UsageError; any other failure a CORBA exception.
    Connection (std::vector<std::string> orb_args, const std::string &target);
    ~Connection ();
    Connection (const Connection &) = delete;
    Connection &operator= (const Connection &) = delete;

    Tovufm::NorthboundFaultManager_ptr manager () const { return manager_.in (); }
    CORBA::ORB_ptr orb () const { return orb_.in (); }

  private:
    CORBA::ORB_var orb_;
    Tovufm::NorthboundFaultManager_var manager_;
  };

  /// The operation a CORBA failure happened in, for the error line.
  void calling (const char *operation);
  const std::string &current_operation ();

} // namespace client

#endif
