// References to the module's interfaces in an Any: counts taken and adopted, refusal of
// another interface, the conversion to CORBA::Object, and a reference that arrives in a
// stream. References come from object URLs; nothing is ever called on them.
#include "TovufmC.h"
#include "tao/ORB.h"
#include "tao/AnyTypeCode/Unknown_IDL_Type.h"

#include <gtest/gtest.h>

namespace
{
  // One ORB serves the whole suite, while each test has its own fixture object. That object is
  // destroyed, and its reference released, before the suite's teardown destroys the ORB.
  class ReferenceAnyTest : public ::testing::Test
  {
  protected:
    static void SetUpTestSuite ()
    {
      char name[] = "any_test";
      char *argv[] = { name, nullptr };
      int argc = 1;
      orb_ = CORBA::ORB_init (argc, argv, "reference_any_test");
    }

    static void TearDownTestSuite ()
    {
      // orb_ is a plain pointer without a _var, so its count is given back by hand, and only after
      // destroy (), which still needs the object.
      orb_->destroy ();
      CORBA::ORB::_tao_release (orb_);
      orb_ = nullptr;
    }

    void SetUp () override
    {
      CORBA::Object_var object =
        orb_->string_to_object ("corbaloc:iiop:1.2@127.0.0.1:9/TovufmConsumer");
      // The unchecked form does not ask the remote object for its type, so no server has to run.
      // The result has a count of its own, which lets object release its count when SetUp ends.
      this->consumer_ = Tovufm::AlarmConsumer::_unchecked_narrow (object.in ());
      ASSERT_FALSE (CORBA::is_nil (this->consumer_.in ()));
    }

    // Good for differences only: the tests compare with a count taken beforehand and assume no
    // starting number.
    CORBA::ULong count () const { return this->consumer_->_refcount_value (); }

    static CORBA::ORB_ptr orb_;
    Tovufm::AlarmConsumer_var consumer_;
  };

  CORBA::ORB_ptr ReferenceAnyTest::orb_ = nullptr;

  void through_stream (const CORBA::Any &in, CORBA::Any &out)
  {
    TAO_OutputCDR cdr;
    ASSERT_TRUE (cdr << in);
    TAO_InputCDR input (cdr);
    ASSERT_TRUE (input >> out);
  }
}

TEST_F (ReferenceAnyTest, CopyingInsertionTakesACountOfItsOwn)
{
  const CORBA::ULong before = this->count ();
  {
    // The block ends the Any's life before the last check, so the count goes from before to before
    // + 1 and back.
    CORBA::Any any;
    any <<= this->consumer_.in ();
    EXPECT_EQ (this->count (), before + 1);
    EXPECT_EQ (any._tao_get_typecode (), Tovufm::_tc_AlarmConsumer);

    Tovufm::AlarmConsumer_ptr held = Tovufm::AlarmConsumer::_nil ();
    // Extraction only lends the reference: the count stays at before + 1, and held must not be
    // released.
    ASSERT_TRUE (any >>= held);
    EXPECT_EQ (held, this->consumer_.in ());
    Tovufm::AlarmConsumer_ptr again = Tovufm::AlarmConsumer::_nil ();
    ASSERT_TRUE (any >>= again);
    EXPECT_EQ (again, held);
    EXPECT_EQ (this->count (), before + 1);
  }
  EXPECT_EQ (this->count (), before);
}

TEST_F (ReferenceAnyTest, NonCopyingInsertionAdoptsTheCallersCount)
{
  const CORBA::ULong before = this->count ();
  Tovufm::AlarmConsumer_ptr mine = Tovufm::AlarmConsumer::_duplicate (this->consumer_.in ());
  {
    CORBA::Any any;
    // Passing the address hands over the count that _duplicate took, so the total stays at before
    // + 1. mine keeps its value but no longer owns a count.
    any <<= &mine;
    EXPECT_EQ (mine, this->consumer_.in ());
    EXPECT_EQ (this->count (), before + 1);
  }
  // The Any released the count it adopted.
  EXPECT_EQ (this->count (), before);
}

TEST_F (ReferenceAnyTest, AnotherInterfaceIsRefused)
{
  CORBA::Any any;
  any <<= this->consumer_.in ();
  // The cast only supplies a starting value other than nil, so that clearing can be seen; nothing
  // is called through it.
  Tovufm::AlarmSupplier_ptr supplier =
    reinterpret_cast<Tovufm::AlarmSupplier_ptr> (this->consumer_.in ()); // not nil
  EXPECT_FALSE (any >>= supplier);
  EXPECT_TRUE (CORBA::is_nil (supplier));
  Tovufm::NorthboundFaultManager_ptr manager = Tovufm::NorthboundFaultManager::_nil ();
  EXPECT_FALSE (any >>= manager);

  const Tovufm::LGSeq *longs = nullptr;
  EXPECT_FALSE (any >>= longs);
  Tovufm::AlarmConsumer_ptr held = Tovufm::AlarmConsumer::_nil ();
  ASSERT_TRUE (any >>= held);
  EXPECT_EQ (held, this->consumer_.in ());
}

TEST_F (ReferenceAnyTest, HeldReferenceComesOutAsAnObjectWithItsOwnCount)
{
  CORBA::Any any;
  any <<= this->consumer_.in ();
  const CORBA::ULong held = this->count ();
  CORBA::Object_ptr object = CORBA::Object::_nil ();
  // Unlike the typed extraction, to_object gives the caller a count, held + 1, which has to be
  // released.
  ASSERT_TRUE (any >>= CORBA::Any::to_object (object));
  EXPECT_EQ (object, static_cast<CORBA::Object_ptr> (this->consumer_.in ()));
  EXPECT_EQ (this->count (), held + 1);
  CORBA::release (object);
  EXPECT_EQ (this->count (), held);
}

TEST_F (ReferenceAnyTest, ReferenceArrivingInAStreamIsDecodedOnce)
{
  CORBA::Any local;
  local <<= this->consumer_.in ();
  CORBA::Any arrived;
  through_stream (local, arrived);
  ASSERT_NE (dynamic_cast<TAO::Unknown_IDL_Type *> (arrived.impl ()), nullptr);
  EXPECT_TRUE (arrived._tao_get_typecode ()->equal (Tovufm::_tc_AlarmConsumer));

  Tovufm::AlarmSupplier_ptr supplier = Tovufm::AlarmSupplier::_nil ();
  // The refusal rests on the type code and leaves the octets alone, so the right interface can
  // still be decoded next.
  EXPECT_FALSE (arrived >>= supplier);

  Tovufm::AlarmConsumer_ptr decoded = Tovufm::AlarmConsumer::_nil ();
  ASSERT_TRUE (arrived >>= decoded);
  ASSERT_FALSE (CORBA::is_nil (decoded));
  // Decoding builds a new local object, so the addresses differ and _is_equivalent () has to show
  // that both refer to the same target.
  EXPECT_NE (decoded, this->consumer_.in ());
  EXPECT_TRUE (decoded->_is_equivalent (this->consumer_.in ()));
  EXPECT_FALSE (arrived.impl ()->encoded ());
  Tovufm::AlarmConsumer_ptr again = Tovufm::AlarmConsumer::_nil ();
  ASSERT_TRUE (arrived >>= again);
  EXPECT_EQ (again, decoded);
}

TEST_F (ReferenceAnyTest, NilReferenceTravelsWithItsInterfacesTypeCode)
{
  // A nil pointer carries no type at run time. The static type of each _nil () picks the insertion
  // operator, and with it the type code, hence one function per interface.
  const struct
  {
    CORBA::TypeCode_ptr tc;
    void (*insert) (CORBA::Any &);
  } cases[] = {
    { Tovufm::_tc_AlarmConsumer, [] (CORBA::Any &a) { a <<= Tovufm::AlarmConsumer::_nil (); } },
    { Tovufm::_tc_AlarmSupplier, [] (CORBA::Any &a) { a <<= Tovufm::AlarmSupplier::_nil (); } },
    { Tovufm::_tc_NorthboundFaultManager,
      [] (CORBA::Any &a) { a <<= Tovufm::NorthboundFaultManager::_nil (); } }
  };
  for (const auto &c : cases)
    {
      SCOPED_TRACE (c.tc->name ());
      CORBA::Any local;
      c.insert (local);
      EXPECT_EQ (local._tao_get_typecode (), c.tc);
      CORBA::Any arrived;
      through_stream (local, arrived);
      EXPECT_TRUE (arrived._tao_get_typecode ()->equal (c.tc));
    }

  CORBA::Any any;
  any <<= Tovufm::NorthboundFaultManager::_nil ();
  CORBA::Any arrived;
  through_stream (any, arrived);
  Tovufm::NorthboundFaultManager_ptr manager =
    reinterpret_cast<Tovufm::NorthboundFaultManager_ptr> (&any); // not nil
  // Nil is a value like another: the extraction succeeds and sets the pointer to nil, whereas a
  // refusal returns false.
  ASSERT_TRUE (arrived >>= manager);
  EXPECT_TRUE (CORBA::is_nil (manager));
}
