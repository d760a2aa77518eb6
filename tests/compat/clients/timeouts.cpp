// Time-out policies at the three levels TAO programs set them: the ORB's policy manager,
// the thread's policy current and one reference's overrides. The reference's 200 ms
// bound a call on a server that never answers; the fault manager answers within the
// thread's and the ORB's.
//
//   compat_timeouts -k <IOR of a NorthboundFaultManager> -s <URL of a silent server>
#include "TovufmC.h"
#include "tao/Messaging/Messaging.h"
#include "tao/AnyTypeCode/Any.h"

#include "ace/Get_Opt.h"
#include "ace/Log_Msg.h"
#include "ace/OS_NS_stdio.h"
#include "ace/OS_main.h"

namespace
{
  const ACE_TCHAR *ior = ACE_TEXT ("file://fm.ior");
  const ACE_TCHAR *silent = ACE_TEXT ("corbaloc::127.0.0.1:1/silent");

  int parse_args (int argc, ACE_TCHAR *argv[])
  {
    ACE_Get_Opt get_opts (argc, argv, ACE_TEXT ("k:s:"));
    int c;
    while ((c = get_opts ()) != -1)
      switch (c)
        {
        case 'k':
          ior = get_opts.opt_arg ();
          break;
        case 's':
          silent = get_opts.opt_arg ();
          break;
        default:
          ACE_ERROR_RETURN ((LM_ERROR, "usage: %s -k <ior> -s <url>\n", argv[0]), -1);
        }
    return 0;
  }

  /// A policy list of one time-out policy of @a type, @a msec milliseconds.
  CORBA::PolicyList timeout_policy (CORBA::ORB_ptr orb, CORBA::PolicyType type, unsigned msec)
  {
    TimeBase::TimeT timeout = static_cast<TimeBase::TimeT> (msec) * 10000;
    CORBA::Any any;
    any <<= timeout;
    CORBA::PolicyList policies (1);
    policies.length (1);
    policies[0] = orb->create_policy (type, any);
    return policies;
  }

  /// The round-trip time-out in force for @a obj, in milliseconds (0: none).
  unsigned roundtrip_in_force (CORBA::Object_ptr obj)
  {
    CORBA::Policy_var policy = obj->_get_policy (Messaging::RELATIVE_RT_TIMEOUT_POLICY_TYPE);
    Messaging::RelativeRoundtripTimeoutPolicy_var rt =
      Messaging::RelativeRoundtripTimeoutPolicy::_narrow (policy.in ());
    return CORBA::is_nil (rt.in ()) ? 0 : static_cast<unsigned> (rt->relative_expiry () / 10000);
  }
}

int
ACE_TMAIN (int argc, ACE_TCHAR *argv[])
{
  try
    {
      CORBA::ORB_var orb = CORBA::ORB_init (argc, argv);
      if (parse_args (argc, argv) != 0)
        return 1;

      // ORB level: every call of this ORB.
      CORBA::Object_var object = orb->resolve_initial_references ("ORBPolicyManager");
      CORBA::PolicyManager_var policy_manager = CORBA::PolicyManager::_narrow (object.in ());
      CORBA::PolicyList orb_policies =
        timeout_policy (orb.in (), Messaging::RELATIVE_RT_TIMEOUT_POLICY_TYPE, 10000);
      policy_manager->set_policy_overrides (orb_policies, CORBA::SET_OVERRIDE);
      CORBA::PolicyList connect_policies =
        timeout_policy (orb.in (), TAO::CONNECTION_TIMEOUT_POLICY_TYPE, 2000);
      policy_manager->set_policy_overrides (connect_policies, CORBA::ADD_OVERRIDE);

      // Thread level: the calls of this thread.
      object = orb->resolve_initial_references ("PolicyCurrent");
      CORBA::PolicyCurrent_var policy_current = CORBA::PolicyCurrent::_narrow (object.in ());
      CORBA::PolicyList thread_policies =
        timeout_policy (orb.in (), Messaging::RELATIVE_RT_TIMEOUT_POLICY_TYPE, 5000);
      policy_current->set_policy_overrides (thread_policies, CORBA::ADD_OVERRIDE);

      // Object level: one reference.
      CORBA::Object_var hung = orb->string_to_object (silent);
      CORBA::PolicyList object_policies =
        timeout_policy (orb.in (), Messaging::RELATIVE_RT_TIMEOUT_POLICY_TYPE, 200);
      CORBA::Object_var bounded =
        hung->_set_policy_overrides (object_policies, CORBA::SET_OVERRIDE);
      for (CORBA::ULong i = 0; i < object_policies.length (); ++i)
        object_policies[i]->destroy ();

      CORBA::Object_var fm_obj = orb->string_to_object (ior);
      Tovufm::NorthboundFaultManager_var fm =
        Tovufm::NorthboundFaultManager::_narrow (fm_obj.in ());
      ACE_OS::printf ("in force: manager %u ms, silent server %u ms\n",
                      roundtrip_in_force (fm.in ()), roundtrip_in_force (bounded.in ()));

      try
        {
          bounded->_non_existent ();
          ACE_ERROR_RETURN ((LM_ERROR, "the silent server answered\n"), 1);
        }
      catch (const CORBA::TIMEOUT &ex)
        {
          ACE_OS::printf ("silent server: %s\n", ex._info ().c_str ());
        }

      Tovufm::OpInfo op;
      op.Wsid = 5151;
      op.Domain = CORBA::string_dup ("");
      op.Username = CORBA::string_dup ("compat");
      op.Userid = 0;
      op.Terminal = CORBA::string_dup ("compat-terminal");
      Tovufm::AlmEfdCond everything;
      ACE_OS::printf ("login within the thread's time-out: %d\n",
                      static_cast<int> (fm->login (op, everything)));
      fm->logout (op);
      orb->destroy ();
    }
  catch (const CORBA::Exception &ex)
    {
      ex._tao_print_exception ("Exception caught:");
      return 1;
    }
  return 0;
}
