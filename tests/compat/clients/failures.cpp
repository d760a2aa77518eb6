// What a TAO program sees when things go wrong, and the smaller idioms around it:
// TAO_debug_level, list_initial_services, a system exception printed and streamed and
// compared with its type code's id, and ORB::InvalidName caught as a user exception.
//
//   compat_failures -u <URL nothing listens on> [-ORB... options]
#include "TovufmC.h"
#include "tao/debug.h"
#include "tao/AnyTypeCode/SystemExceptionA.h"
#include "tao/AnyTypeCode/TypeCode.h"

#include "ace/Get_Opt.h"
#include "ace/Log_Msg.h"
#include "ace/OS_NS_stdio.h"
#include "ace/OS_NS_string.h"
#include "ace/OS_main.h"

#include <iostream>

namespace
{
  // Provokes two failures in one run, an unknown initial service and a login at an address without
  // a listener, and prints what each exception says about itself. ORB_init comes first, then
  // parse_args picks the URL that string_to_object turns into the reference to call. A counter
  // collects the steps that did not go as expected and decides the exit status; an exception that
  // no inner handler takes ends the run with 1.
  const ACE_TCHAR *unreachable = ACE_TEXT ("corbaloc::127.0.0.1:1/nothing");

  int parse_args (int argc, ACE_TCHAR *argv[])
  {
    ACE_Get_Opt get_opts (argc, argv, ACE_TEXT ("u:"));
    int c;
    while ((c = get_opts ()) != -1)
      switch (c)
        {
        case 'u':
          unreachable = get_opts.opt_arg ();
          break;
        default:
          ACE_ERROR_RETURN ((LM_ERROR, "usage: %s -u <url>\n", argv[0]), -1);
        }
    return 0;
  }
}

int
ACE_TMAIN (int argc, ACE_TCHAR *argv[])
{
  int failures = 0;
  try
    {
      CORBA::ORB_var orb = CORBA::ORB_init (argc, argv);
      // ORB_init has already taken the -ORB options out of argv. Parsed before that call, they
      // would land in the default case and end the program.
      if (parse_args (argc, argv) != 0)
        return 1;
      ACE_OS::printf ("debug level %u\n", TAO_debug_level);

      CORBA::ORB::ObjectIdList_var services = orb->list_initial_services ();
      for (CORBA::ULong i = 0; i < services->length (); ++i)
        ACE_OS::printf ("initial service: %s\n", services[i].in ());

      try
        {
          CORBA::Object_var obj = orb->resolve_initial_references ("NoSuchService");
          // Reached only if the lookup returned, so here success is what counts as the failure.
          ++failures;
        }
      catch (const CORBA::UserException &ex)
        {
          ACE_OS::printf ("caught %s\n", ex._name ());
        }

      CORBA::Object_var obj = orb->string_to_object (unreachable);
      // An unchecked narrow sends no _is_a request, so the first contact with the address is
      // login, inside the try block that expects TRANSIENT.
      Tovufm::NorthboundFaultManager_var fm =
        Tovufm::NorthboundFaultManager::_unchecked_narrow (obj.in ());
      try
        {
          Tovufm::OpInfo op = Tovufm::OpInfo ();
          Tovufm::AlmEfdCond cond;
          fm->login (op, cond);
          ++failures;
        }
      catch (const CORBA::TRANSIENT &ex)
        {
          ex._tao_print_exception ("login on an unreachable server");
          std::cout << "streamed: " << ex << std::endl;
          if (ACE_OS::strcmp (ex._rep_id (), CORBA::_tc_TRANSIENT->id ()) == 0)
            ACE_OS::printf ("type code id matches: %s\n", CORBA::_tc_TRANSIENT->id ());
          else
            ++failures;
        }
      orb->destroy ();
    }
  catch (const CORBA::Exception &ex)
    {
      ex._tao_print_exception ("Exception caught:");
      return 1;
    }
  return failures == 0 ? 0 : 1;
}
