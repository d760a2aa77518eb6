// The parameterless operations as GIOP requests, seen by a scripted server: the operation
// name, an empty body, a two-way request, the reply decoded, an unevaluated reference
// evaluated by its first call, and system exceptions raised out of the stub.
#include "ReferencesTestSupport.h"

#include <functional>

using namespace references_test;

namespace
{
  // One row of the table that the first test loops over: name is what the server must have seen,
  // and call makes the request through a generic reference it only borrows.
  struct Operation
  {
    const char *name;
    const char *interface_id;
    std::function<void (CORBA::Object_ptr)> call;
  };

  const std::vector<Operation> &operations ()
  {
    static const std::vector<Operation> ops = {
      { "shakeHandWithConsumer", "IDL:Tovufm/AlarmConsumer:1.0",
        [] (CORBA::Object_ptr o) {
          Tovufm::AlarmConsumer_var r = Tovufm::AlarmConsumer::_unchecked_narrow (o);
          r->shakeHandWithConsumer ();
        } },
      { "disconnectConsumer", "IDL:Tovufm/AlarmConsumer:1.0",
        [] (CORBA::Object_ptr o) {
          Tovufm::AlarmConsumer_var r = Tovufm::AlarmConsumer::_unchecked_narrow (o);
          r->disconnectConsumer ();
        } },
      { "shakeHandWithSupplier", "IDL:Tovufm/AlarmSupplier:1.0",
        [] (CORBA::Object_ptr o) {
          Tovufm::AlarmSupplier_var r = Tovufm::AlarmSupplier::_unchecked_narrow (o);
          r->shakeHandWithSupplier ();
        } },
      { "disconnectSupplier", "IDL:Tovufm/AlarmSupplier:1.0",
        [] (CORBA::Object_ptr o) {
          Tovufm::AlarmSupplier_var r = Tovufm::AlarmSupplier::_unchecked_narrow (o);
          r->disconnectSupplier ();
        } },
    };
    return ops;
  }

  Octets system_exception (const std::string &name, std::uint32_t minor, std::uint32_t completed)
  {
    Octets o = string_octets ("IDL:omg.org/CORBA/" + name + ":1.0");
    // The two numbers after the exception id are CDR unsigned longs and must start on a multiple
    // of four. The id for BAD_OPERATION has 35 characters; with four length octets and the NUL
    // that makes 40, so nothing is added, while OBJECT_NOT_EXIST comes to 43 and gets one zero.
    while (o.size () % 4 != 0)
      o.push_back (0);
    return o + le32 (minor) + le32 (completed);
  }
}

TEST (ScriptedCalls, EachParameterlessOperationIsATwoWayRequestWithEmptyBodies)
{
  Server server;
  server.otherwise (answer (NO_EXCEPTION));
  CORBA::Object_var obj = object (url (server, "Channel"));
  for (const Operation &op : operations ())
    op.call (obj.in ());
  const auto requests = server.requests ();
  // This has to stop the test when it fails, since the loop below indexes both lists with the same
  // i.
  ASSERT_EQ (requests.size (), operations ().size ());
  for (size_t i = 0; i != requests.size (); ++i)
    {
      EXPECT_EQ (requests[i].operation, operations ()[i].name);
      EXPECT_EQ (requests[i].object_key, "Channel");
      EXPECT_TRUE (requests[i].response_expected);
      EXPECT_TRUE (body_of (requests[i]).empty ()) << operations ()[i].name;
    }
}

TEST (ScriptedCalls, TheFirstCallEvaluatesAReferenceThatHoldsOnlyItsIor)
{
  Server server;
  server.otherwise (answer (NO_EXCEPTION));
  CORBA::Object_var obj = object (url (server, "Lazy"));
  CORBA::Object_var holder = lazy (obj.in ());
  Tovufm::AlarmSupplier_var supplier = Tovufm::AlarmSupplier::_unchecked_narrow (holder.in ());
  EXPECT_FALSE (supplier->is_evaluated ());
  supplier->shakeHandWithSupplier ();
  EXPECT_TRUE (supplier->is_evaluated ());
  // The stub is remembered to show that the second call goes on with the one in use after the
  // first call and does not replace it.
  TAO_Stub *stub = supplier->_stubobj ();
  supplier->disconnectSupplier ();
  EXPECT_EQ (supplier->_stubobj (), stub);
  ASSERT_EQ (server.requests ().size (), 2u);
  EXPECT_EQ (server.requests ()[0].object_key, "Lazy");
}

TEST (ScriptedCalls, SystemExceptionsComeOutOfTheStub)
{
  Server server;
  // The replies are used up in order, one for each call: this one answers shakeHandWithConsumer,
  // the next disconnectConsumer. The last number is the completion status, 1 for COMPLETED_NO and
  // 2 for COMPLETED_MAYBE.
  server.then (answer (SYSTEM_EXCEPTION, system_exception ("OBJECT_NOT_EXIST", 0x4f4d0001, 1)));
  server.then (answer (SYSTEM_EXCEPTION, system_exception ("BAD_OPERATION", 3, 2)));
  CORBA::Object_var obj = object (url (server, "k"));
  Tovufm::AlarmConsumer_var consumer = Tovufm::AlarmConsumer::_unchecked_narrow (obj.in ());
  try
    {
      consumer->shakeHandWithConsumer ();
      ADD_FAILURE () << "no exception";
    }
  catch (const CORBA::OBJECT_NOT_EXIST &e)
    {
      EXPECT_EQ (e.minor (), 0x4f4d0001u);
      EXPECT_EQ (e.completed (), CORBA::COMPLETED_NO);
    }
  try
    {
      consumer->disconnectConsumer ();
      ADD_FAILURE () << "no exception";
    }
  catch (const CORBA::BAD_OPERATION &e)
    {
      EXPECT_EQ (e.minor (), 3u);
      EXPECT_EQ (e.completed (), CORBA::COMPLETED_MAYBE);
    }

  // The temporary from unreachable lives until the end of this statement; after that gone keeps
  // the reference alive with its own count.
  Tovufm::AlarmConsumer_var gone = Tovufm::AlarmConsumer::_unchecked_narrow (unreachable ().in ());
  EXPECT_THROW (gone->shakeHandWithConsumer (), CORBA::TRANSIENT);
}
