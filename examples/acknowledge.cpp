// Acknowledges alarms and shows their state afterwards.
//
//   tovufm_example_acknowledge REFERENCE CSN... [-ORB... options]
//
// REFERENCE is an IOR:, corbaloc:, corbaname: or file:// reference to a
// NorthboundFaultManager. The operator's token comes from TOVUFM_TOKEN.
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "TovufmC.h"
#include "tao/ORB.h"
#include "tao/SystemException.h"

int
main (int argc, char *argv[])
{
  try
    {
      // Runs before the argument check because ORB_init removes the -ORB options it consumes from
      // argc and argv; what remains is the program name, the reference and the CSNs.
      CORBA::ORB_var orb = CORBA::ORB_init (argc, argv);
      if (argc < 3)
        {
          std::fprintf (stderr, "usage: %s REFERENCE CSN... [-ORB... options]\n", argv[0]);
          return 2;
        }
      CORBA::Object_var obj = orb->string_to_object (argv[1]);
      Tovufm::NorthboundFaultManager_var manager =
        Tovufm::NorthboundFaultManager::_narrow (obj.in ());
      if (CORBA::is_nil (manager.in ()))
        {
          std::fprintf (stderr, "%s is not a NorthboundFaultManager\n", argv[1]);
          return 1;
        }

      Tovufm::LGSeq csns;
      // The CSNs start at argv[2], so with argc 5 the sequence has length 3 and argv[2] to argv[4]
      // fill elements 0 to 2. The length must be set before elements are assigned.
      csns.length (static_cast<CORBA::ULong> (argc - 2));
      for (int i = 2; i < argc; ++i)
        csns[static_cast<CORBA::ULong> (i - 2)] = std::atoi (argv[i]);

      Tovufm::OpInfo op;
      // The same op goes with login, every later request and logout, so its Wsid must not change
      // in between. The other examples use different numbers.
      op.Wsid = 4712;
      op.Domain = "";
      op.Username = "example";
      op.Userid = 0;
      op.Terminal = "example-terminal";
      const char *token = std::getenv ("TOVUFM_TOKEN");
      // An unset TOVUFM_TOKEN gives an empty token. The octets are sent without the string's
      // terminating null.
      const CORBA::ULong token_length = token ? static_cast<CORBA::ULong> (std::strlen (token)) : 0;
      op.Token.length (token_length);
      for (CORBA::ULong i = 0; i < token_length; ++i)
        op.Token[i] = static_cast<CORBA::Octet> (token[i]);

      Tovufm::AlmEfdCond everything;
      if (manager->login (op, everything) != 0)
        {
          std::fprintf (stderr, "login refused\n");
          return 1;
        }

      // The result is the server's: commonly 0 for success, else how many failed.
      const CORBA::Long failed = manager->acknowledgeAlarm (op, csns);
      std::printf ("acknowledgeAlarm: %d\n", static_cast<int> (failed));

      // The _var takes ownership of the sequence returned through out() and frees it when the
      // block ends.
      Tovufm::AlmRecordSeq_var alarms;
      manager->getAlmsByCsns (op, csns, alarms.out ());
      for (CORBA::ULong i = 0; i < alarms->length (); ++i)
        std::printf ("%8d  confirmed %c  by %s\n", static_cast<int> (alarms[i].Csn),
                     alarms[i].Confirm, alarms[i].Operator.in ());

      manager->logout (op);
      orb->destroy ();
      // Any nonzero result from acknowledgeAlarm becomes exit status 1, but only after the alarms
      // are printed and the session is closed.
      return failed == 0 ? 0 : 1;
    }
  catch (const CORBA::SystemException &e)
    {
      std::fprintf (stderr, "CORBA failure: %s minor 0x%x\n", e._name (),
                    static_cast<unsigned> (e.minor ()));
      return 1;
    }
}
