// A fault-manager session as TAO client programs are written: ACE_Get_Opt for -k, _var
// types throughout, the no-argument get_buffer () of a sequence, and every failure
// printed by _tao_print_exception.
//
//   compat_fm_session -k <IOR of a NorthboundFaultManager> [-ORB... options]
#include "TovufmC.h"
#include "tao/debug.h"

#include "ace/Get_Opt.h"
#include "ace/Log_Msg.h"
#include "ace/OS_NS_stdio.h"
#include "ace/OS_main.h"

namespace
{
  // Runs one complete session against a fault manager: login, start of an alarm query, one page of
  // records, end of the query, logout. The same OpInfo, filled once by fill_op_info, goes into
  // each of these calls. Result codes are printed and not tested, so whoever reads the output has
  // to judge them. The exit status is 1 only for a bad option, a nil reference or a CORBA
  // exception.
  const ACE_TCHAR *ior = ACE_TEXT ("file://fm.ior");

  int parse_args (int argc, ACE_TCHAR *argv[])
  {
    ACE_Get_Opt get_opts (argc, argv, ACE_TEXT ("k:"));
    int c;
    while ((c = get_opts ()) != -1)
      switch (c)
        {
        case 'k':
          ior = get_opts.opt_arg ();
          break;
        default:
          ACE_ERROR_RETURN ((LM_ERROR, "usage: %s -k <ior>\n", argv[0]), -1);
        }
    return 0;
  }

  // Each string member takes ownership of the copy that string_dup returns and frees it with the
  // struct, so the caller has nothing to release.
  void fill_op_info (Tovufm::OpInfo &op)
  {
    op.Wsid = 5150;
    op.Domain = CORBA::string_dup ("");
    op.Username = CORBA::string_dup ("compat");
    op.Userid = 0;
    op.Terminal = CORBA::string_dup ("compat-terminal");
    op.Token.length (0);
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

      CORBA::Object_var tmp = orb->string_to_object (ior);
      Tovufm::NorthboundFaultManager_var fm = Tovufm::NorthboundFaultManager::_narrow (tmp.in ());
      // _narrow gives nil, not an exception, for an object of another type; without this test
      // login would be called through a nil reference.
      if (CORBA::is_nil (fm.in ()))
        ACE_ERROR_RETURN ((LM_ERROR, "Nil NorthboundFaultManager reference <%s>\n", ior), 1);

      Tovufm::OpInfo op;
      fill_op_info (op);
      Tovufm::AlmEfdCond everything;
      CORBA::Long result = fm->login (op, everything);
      ACE_OS::printf ("login: %d\n", static_cast<int> (result));

      Tovufm::QueryCond cond;
      // Set by hand because the C++ mapping promises no initial value for the basic members of a
      // struct.
      cond.lTimeType = cond.StartDate = cond.StartTime = cond.EndDate = cond.EndTime = 0;
      CORBA::Long matches = 0;
      result = fm->startQueryAlarm (op, 'A', '0', '1', cond, matches);
      ACE_OS::printf ("startQueryAlarm: %d, %d alarms\n", static_cast<int> (result),
                      static_cast<int> (matches));

      Tovufm::AlmRecordSeq_var records;
      Tovufm::BufferInfo buffer;
      result = fm->getQueryAlarmData (op, 'A', 0, 5, records.out (), buffer);
      // The whole page at once, as a C array.
      const Tovufm::AlmRecord *page = records->get_buffer ();
      CORBA::ULong with_fdn = 0;
      // page points into the buffer that records owns, so it is valid only as long as records
      // keeps that sequence, and only below its length.
      for (CORBA::ULong i = 0; i < records->length (); ++i)
        if (ACE_OS::strlen (page[i].FDN.in ()) != 0)
          ++with_fdn;
      ACE_OS::printf ("getQueryAlarmData: %d, %u records, %u with an FDN\n",
                      static_cast<int> (result), records->length (), with_fdn);

      fm->endQueryAlarm (op, 'A');
      fm->logout (op);
      CORBA::String_var str = orb->object_to_string (fm.in ());
      // At most eight characters are printed: the IOR: prefix and four hex digits, not the whole
      // reference.
      ACE_OS::printf ("session done with %.8s...\n", str.in ());
      orb->destroy ();
    }
  catch (const CORBA::Exception &ex)
    {
      ex._tao_print_exception ("Exception caught:");
      return 1;
    }
  return 0;
}
