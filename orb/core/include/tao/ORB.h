// CORBA::ORB: the ORB, client and server side. ORB_init makes one per id (or returns the
// one there is), reading and removing its -ORB options from the command line:
//
//   -ORBId name               the ORB's id (overrides ORB_init's third argument)
//   -ORBDebugLevel n          0..10; see TAO::ORB_Options
//   -ORBConnectTimeout ms     time to wait for a connection, >= 1 (default 10000)
//   -ORBRoundTripTimeout ms   time to wait for a reply, 0 = unbounded (default 0)
//   -ORBMaxMessageSize bytes  largest GIOP message, >= 12 (default 64 MiB)
//   -ORBFragmentSize bytes    a GIOP 1.2 request or reply written past this size leaves in
//                             Fragments of about it as it is written (default 16 KiB,
//                             0 = messages go whole; below 64 counts as 64)
//
// Option names match regardless of case. Any other -ORB option, a missing value or a
// value out of range raises BAD_PARAM and leaves argv as it was; arguments that are not
// -ORB options stay in argv, in order, for the caller.
//
// string_to_object accepts "IOR:<hex>", "corbaloc:iiop:[1.x@]host[:port][,...][/key]"
// (also "corbaloc::host", IPv6 as "[addr]", port 2809 by default, key %-escapes) and
// "file://path" (a file holding one of the two). Malformed strings raise BAD_PARAM,
// malformed IOR contents INV_OBJREF. "corbaname:" URLs are resolved through a naming
// service (tao/Naming_Resolver.h).
//
//   -ORBInitRef Id=URL        the object resolve_initial_references (Id) gives
//   -ORBDefaultInitRef URL    for other ids: URL/Id (corbaloc) or URL#Id (corbaname)
//   -ORBLogFile path          ACE's log, the ORB's traces with it, appended to the file
//   -ORBVerboseLogging 0|1|2  ACE's prefixes of log lines: none, short, full
//   -ORBListenEndpoints url   where the server side listens (also -ORBEndpoint)
//   -ORBDottedDecimalAddresses 0|1, -ORBObjRefStyle IOR|URL   for the server side
//   -ORBMaxServerConnections n   client connections the server side keeps, >= 1 (default
//                             256); at the cap the one idle the longest is closed
//   -ORBServerReadTimeout ms  the longest wait for more of a client's message begun,
//                             0 = unbounded (default 30000); then the connection closes
//   -ORBMaxServerBufferedBytes bytes   octets held for requests still arriving, over all
//                             connections, >= 1 (default 64 MiB); past it the largest
//                             one's connection is closed
//   -ORBSvcConf file, -ORBSvcConfDirective text   accepted; this ORB needs no service
//                             configuration (traced at -ORBDebugLevel 1 and above)
//   -ORBNodelay 0|1           TCP_NODELAY, always set by this ORB (0 is traced)
//   -ORBUseSharedProfile 0|1, -ORBCollocation global|per-orb|no   accepted; references
//                             carry one profile per endpoint and calls on this process's
//                             servants go through GIOP (other values traced)
//
// An unknown option is BAD_PARAM whose _tao_where () names it.
#ifndef TAO_ORB_H
#define TAO_ORB_H

#include "tao/TAO_Export.h"
#include "tao/Basic_Types.h"
#include "tao/Object.h"
#include "tao/Exception.h"
#include "tao/UserException.h"
#include "tao/Pseudo_VarOut_T.h"
#include "tao/PolicyC.h"
#include "tao/Policy_ManagerC.h"
#include "tao/Typecode_typesC.h"
#include "tao/Sequence_T.h"
#include "tao/Seq_Var_T.h"

#include <atomic>

class TAO_ORB_Core;
class ACE_Time_Value;

namespace TAO
{
  namespace details
  {
    class Registered_References;
  }
}

namespace CORBA
{
  class ORB;
  typedef ORB *ORB_ptr;
  typedef TAO_Pseudo_Var_T<ORB> ORB_var;
  typedef TAO_Pseudo_Out_T<ORB> ORB_out;

  class TAO_Export ORB
  {
  public:
    static ORB_ptr _duplicate (ORB_ptr orb);
    static ORB_ptr _nil () { return nullptr; }
    static void _tao_release (ORB_ptr orb);

    /// A new reference (a count for the caller) for a stringified reference or URL.
    Object_ptr string_to_object (const char *str);
    /// "IOR:" and the hex octets of the reference's encapsulated IOR; the nil reference
    /// for nil. The caller frees the string.
    char *object_to_string (Object_ptr obj);

    /// resolve_initial_references found no object of that name.
    class TAO_Export InvalidName : public UserException
    {
    public:
      InvalidName ();
      void _raise () const override;
      Exception *_tao_duplicate () const override;
      void _tao_encode (TAO_OutputCDR &cdr) const override;
      void _tao_decode (TAO_InputCDR &cdr) override;
    };

    /// The object -ORBInitRef @a identifier=URL names, else the one the program
    /// registered, else a loaded library's ("RootPOA", "POACurrent", "IORTable"), else the
    /// ORB's own "ORBPolicyManager" or "PolicyCurrent", else the one -ORBDefaultInitRef
    /// gives for @a identifier (a new count for the caller); InvalidName when none does.
    Object_ptr resolve_initial_references (const char *identifier);

    /// Makes @a obj what resolve_initial_references (@a id) gives on this ORB (the ORB
    /// keeps a count until it is destroyed). InvalidName for an empty id or one taken
    /// (registered already, or one of the ORB's or a loaded library's own); BAD_PARAM
    /// (minor 24) for a nil @a obj.
    void register_initial_reference (const char *id, Object_ptr obj);

    class TAO_Export ObjectIdList : public TAO::unbounded_basic_string_sequence<char>
    {
    public:
      ObjectIdList () = default;
    };
    typedef TAO_VarSeq_Var_T<ObjectIdList> ObjectIdList_var;

    /// The ids resolve_initial_references knows without -ORBDefaultInitRef:
    /// "ORBPolicyManager", "PolicyCurrent", those of -ORBInitRef and the registered ones.
    /// The caller owns it.
    ObjectIdList *list_initial_services ();

    /// A new policy: Messaging::RELATIVE_RT_TIMEOUT_POLICY_TYPE or
    /// TAO::CONNECTION_TIMEOUT_POLICY_TYPE with a TimeBase::TimeT in @a val. PolicyError
    /// UNSUPPORTED_POLICY for another type, BAD_POLICY_TYPE for a value of another type;
    /// needs the AnyTypeCode library, as the Any does (INITIALIZE without it).
    Policy_ptr create_policy (PolicyType type, const Any &val);

    /// Ends the ORB: its connections close, its id is free for a new ORB_init, and every
    /// later operation on it or invocation through its references raises BAD_INV_ORDER.
    void destroy ();
    /// Closes the ORB's connections, client and server side, and ends run (); afterwards
    /// only destroy is allowed. With @a wait_for_completion, returns once every request
    /// under way is answered (BAD_INV_ORDER from inside an upcall).
    void shutdown (Boolean wait_for_completion = false);

    /// Waits until the ORB is shut down (several threads may wait at once). Requests are
    /// served on the server side's own threads, one per connection, whether or not a
    /// thread runs the ORB. BAD_INV_ORDER once the ORB is shut down.
    void run ();
    /// Waits at most @a tv, which then holds the time that was left.
    void run (ACE_Time_Value &tv);
    void run (ACE_Time_Value *tv);
    /// False: no work waits for the calling thread (connections have threads of their
    /// own). With @a tv, waits that long (or until shutdown) first.
    Boolean work_pending ();
    Boolean work_pending (ACE_Time_Value &tv);
    /// Does nothing but wait at most @a tv (without one, 10 ms) or until shutdown, so
    /// that loops of work_pending and perform_work keep working without spinning.
    void perform_work ();
    void perform_work (ACE_Time_Value &tv);
    void perform_work (ACE_Time_Value *tv);

    /// The ORB's id; the caller frees the string.
    char *id ();

    TAO_ORB_Core *orb_core () const { return this->orb_core_; }

    void _incr_refcount ();
    void _decr_refcount ();
    ULong _refcount_value () const;

  private:
    friend ORB_ptr ORB_init (int &, char *[], const char *);

    explicit ORB (TAO_ORB_Core *orb_core);
    ~ORB ();
    ORB (const ORB &) = delete;
    ORB &operator= (const ORB &) = delete;

    /// BAD_INV_ORDER once the ORB is shut down or destroyed.
    void check_running () const;

    std::atomic<ULong> refcount_;
    std::atomic<bool> shut_down_;
    std::atomic<bool> destroyed_;
    TAO_ORB_Core *orb_core_;
    TAO::details::Registered_References *const registered_;
  };

  TAO_Export ORB_ptr ORB_init (int &argc, char *argv[], const char *orb_id = nullptr);

  inline void release (ORB_ptr orb)
  {
    ORB::_tao_release (orb);
  }
  inline Boolean is_nil (ORB_ptr orb)
  {
    return orb == nullptr;
  }
}

#endif /* TAO_ORB_H */
