// Requests through our own client to servants of our own server, over 127.0.0.1: results,
// oneways, the replies for unknown objects and operations and for servants that throw, the
// built-in operations, and the POA manager's states as callers see them.
#include "Server_Fixture.h"

#include "tao/CDR.h"

#include <gtest/gtest.h>

namespace
{
  using namespace echo_test;

  class Dispatch : public Server_Fixture
  {
  };

  TEST_F (Dispatch, ResultsAndStringsComeBack)
  {
    EXPECT_EQ (add (this->echo.in (), 40, 2), 42);
    EXPECT_EQ (add (this->echo.in (), -7, -8), -15);
    CORBA::String_var s = echo_test::echo (this->echo.in (), "pushAlarm");
    EXPECT_STREQ (s.in (), "pushAlarm");
    CORBA::String_var empty = echo_test::echo (this->echo.in (), "");
    EXPECT_STREQ (empty.in (), "");
  }

  TEST_F (Dispatch, OnewayRunsWithoutReply)
  {
    long_call (this->echo.in (), "note", 5, TAO::TAO_ONEWAY_INVOCATION);
    // A two-way call on the same connection is answered after the oneway ran.
    EXPECT_EQ (add (this->echo.in (), 1, 1), 2);
    EXPECT_EQ (this->servant.notes.load (), 1);
    EXPECT_EQ (this->servant.last_note.load (), 5);
  }

  TEST_F (Dispatch, BuiltinOperationsAreAnswered)
  {
    EXPECT_TRUE (this->echo->_is_a (echo_id));
    EXPECT_TRUE (this->echo->_is_a ("IDL:omg.org/CORBA/Object:1.0"));
    EXPECT_FALSE (this->echo->_is_a ("IDL:Test/Other:1.0"));
    EXPECT_FALSE (this->echo->_non_existent ());
    CORBA::String_var id = this->echo->_repository_id ();
    EXPECT_STREQ (id.in (), echo_id);
  }

  TEST_F (Dispatch, ExceptionsOfTheServantBecomeReplies)
  {
    try
      {
        long_call (this->echo.in (), "fail", 0);
        FAIL () << "no exception";
      }
    catch (const CORBA::BAD_PARAM &ex)
      {
        EXPECT_EQ (ex.minor (), 7u);
        EXPECT_EQ (ex.completed (), CORBA::COMPLETED_YES);
      }
    EXPECT_THROW (long_call (this->echo.in (), "fail", 1), CORBA::UNKNOWN);
    // A user exception the caller does not list: UNKNOWN on the client side.
    EXPECT_THROW (long_call (this->echo.in (), "fail", 2), CORBA::UNKNOWN);
    // The connection and the servant still serve.
    EXPECT_EQ (add (this->echo.in (), 2, 3), 5);
  }

  TEST_F (Dispatch, UnknownOperationIsBadOperation)
  {
    try
      {
        long_call (this->echo.in (), "nosuch", 0);
        FAIL () << "no exception";
      }
    catch (const CORBA::BAD_OPERATION &ex)
      {
        EXPECT_EQ (ex.completed (), CORBA::COMPLETED_NO);
      }
  }

  TEST_F (Dispatch, DeactivatedObjectDoesNotExist)
  {
    PortableServer::ObjectId_var id = this->poa->reference_to_id (this->echo.in ());
    this->poa->deactivate_object (id.in ());
    EXPECT_THROW (add (this->echo.in (), 1, 2), CORBA::OBJECT_NOT_EXIST);
    EXPECT_TRUE (this->echo->_non_existent ());
    // Active again under the same id: the old reference works again.
    this->poa->activate_object_with_id (id.in (), &this->servant);
    EXPECT_EQ (add (this->echo.in (), 1, 2), 3);
  }

  TEST_F (Dispatch, HoldingAndDiscardingAreTransientInactiveIsObjAdapter)
  {
    PortableServer::POAManager_var manager = this->poa->the_POAManager ();
    manager->hold_requests (true);
    EXPECT_EQ (manager->get_state (), PortableServer::POAManager::HOLDING);
    EXPECT_THROW (add (this->echo.in (), 1, 2), CORBA::TRANSIENT);
    manager->discard_requests (false);
    EXPECT_EQ (manager->get_state (), PortableServer::POAManager::DISCARDING);
    EXPECT_THROW (add (this->echo.in (), 1, 2), CORBA::TRANSIENT);
    manager->activate ();
    EXPECT_EQ (add (this->echo.in (), 1, 2), 3);
    manager->deactivate (false, true);
    EXPECT_THROW (add (this->echo.in (), 1, 2), CORBA::OBJ_ADAPTER);
    EXPECT_THROW (manager->activate (), PortableServer::POAManager::AdapterInactive);
  }
}
