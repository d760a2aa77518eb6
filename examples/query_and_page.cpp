// Runs an alarm query on a fault manager and pages through its results.
//
//   tovufm_example_query_and_page REFERENCE [-ORB... options]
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
      CORBA::ORB_var orb = CORBA::ORB_init (argc, argv);
      if (argc != 2)
        {
          std::fprintf (stderr, "usage: %s REFERENCE [-ORB... options]\n", argv[0]);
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

      // Who is calling. The server keeps the session under Wsid until logout.
      Tovufm::OpInfo op;
      op.Wsid = 4711;
      op.Domain = "";
      op.Username = "example";
      op.Userid = 0;
      op.Terminal = "example-terminal";
      const char *token = std::getenv ("TOVUFM_TOKEN");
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

      // Critical alarms ('1'); every list left empty selects everything. The five longs
      // of the time window must be set: 0 means no window.
      Tovufm::QueryCond cond;
      cond.lTimeType = cond.StartDate = cond.StartTime = cond.EndDate = cond.EndTime = 0;
      cond.AlarmLevels.length (1);
      cond.AlarmLevels[0] = '1';

      const CORBA::Char query = 'A';
      CORBA::Long matches = 0;
      if (manager->startQueryAlarm (op, query, '0', '1', cond, matches) == 0)
        {
          std::printf ("%d critical alarms\n", static_cast<int> (matches));
          const CORBA::Long page_size = 100;
          Tovufm::BufferInfo buffer{ 0, 0 };
          CORBA::Long next = 0;
          do
            {
              Tovufm::AlmRecordSeq_var page;
              if (manager->getQueryAlarmData (op, query, next, page_size, page.out (), buffer) != 0)
                break;
              for (CORBA::ULong i = 0; i < page->length (); ++i)
                {
                  const Tovufm::AlmRecord &alarm = page[i];
                  std::printf ("%8d  level %c  %s\n", static_cast<int> (alarm.Csn), alarm.Level,
                               alarm.FDN.in ());
                }
              // Start is where the next page begins; stop when the server does not move on.
              if (buffer.Start <= next)
                break;
              next = buffer.Start;
            }
          while (next < buffer.MaxCount);
          manager->endQueryAlarm (op, query);
        }

      manager->logout (op);
      orb->destroy ();
      return 0;
    }
  catch (const CORBA::SystemException &e)
    {
      std::fprintf (stderr, "CORBA failure: %s minor 0x%x\n", e._name (),
                    static_cast<unsigned> (e.minor ()));
      return 1;
    }
}
