// The reply path of real calls. The first octet of the input chooses a call; the rest is
// what a server in this process (Loopback_Server) answers it with: the GIOP reply the
// client reads, decodes into its result and out values, or refuses with a system
// exception. Calls go to every operation of the three interfaces, to the test
// interface TovufmTest::AnyEcho (whose results are Anys) and to _non_existent.
#include "Loopback_Only.h"
#include "Loopback_Server.h"
#include "Operation_Calls.h"

#include "TovufmC.h"
#include "tao/ORB.h"
#include "tao/SystemException.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

namespace
{
  using tovufm_fuzz::Targets;

  Targets *targets = nullptr;
  tovufm_fuzz::Loopback_Server *server = nullptr;
}

extern "C" int
LLVMFuzzerInitialize (int *, char ***)
{
  server = new tovufm_fuzz::Loopback_Server;
  tovufm_fuzz::allow_only_port (server->port ());
  char a0[] = "fuzz_reply", a1[] = "-ORBConnectTimeout", a2[] = "1000",
       a3[] = "-ORBRoundTripTimeout", a4[] = "1000";
  char *argv[] = { a0, a1, a2, a3, a4, nullptr };
  int argc = 5;
  CORBA::ORB_var orb = CORBA::ORB_init (argc, argv);
  std::string const url =
    "corbaloc:iiop:1.2@127.0.0.1:" + std::to_string (server->port ()) + "/fuzz";
  CORBA::Object_var obj = orb->string_to_object (url.c_str ());
  targets = new Targets;
  targets->manager = Tovufm::NorthboundFaultManager::_unchecked_narrow (obj.in ());
  targets->supplier = Tovufm::AlarmSupplier::_unchecked_narrow (obj.in ());
  targets->consumer = Tovufm::AlarmConsumer::_unchecked_narrow (obj.in ());
  targets->echo = TovufmTest::AnyEcho::_unchecked_narrow (obj.in ());
  return 0;
}

extern "C" int
LLVMFuzzerTestOneInput (const std::uint8_t *data, std::size_t size)
{
  if (size == 0)
    return 0;
  server->answer (data + 1, size - 1);
  try
    {
      tovufm_fuzz::calls[data[0] % tovufm_fuzz::call_count](*targets);
    }
  catch (const CORBA::Exception &)
    {
    }
  return 0;
}
