// System exceptions as a GIOP reply carries them: repository id, minor code, completion.
#include "tao/SystemException.h"
#include "tao/CDR.h"
#include "CdrOctets.h"

#include <gtest/gtest.h>
#include <memory>

using namespace tovufm_test;

TEST (SystemException, EncodesIdMinorAndCompletion)
{
  TAO_OutputCDR out;
  CORBA::TRANSIENT (CORBA::OMGVMCID | 2, CORBA::COMPLETED_MAYBE)._tao_encode (out);
  const char id[] = "IDL:omg.org/CORBA/TRANSIENT:1.0";
  // The encoded length counts the terminating NUL: 31 characters give 32.
  Octets expected = { sizeof id, 0, 0, 0 };
  expected.insert (expected.end (), id, id + sizeof id);
  // The minor code is a four-octet integer and must start on a multiple of 4. Here 4 + 32 = 36
  // already fits, so the loop adds nothing; an id of another length could need it.
  while (expected.size () % 4 != 0)
    expected.push_back (0);
  // In little-endian order these are 0x4f4d0002, the OMG code set with minor 2, and then 2 for
  // COMPLETED_MAYBE.
  expected.insert (expected.end (), { 2, 0, 0x4d, 0x4f, 2, 0, 0, 0 });
  EXPECT_EQ (expected, octets_of (out));
}

TEST (SystemException, DecodesAfterTheRepositoryIdInBothByteOrders)
{
  // Both rows hold the same values, minor 0x4f4d0007 and completion 1, without a repository id,
  // since decoding starts after it.
  const struct
  {
    int order;
    Octets octets;
  } cases[] = {
    { big_endian, { 0x4f, 0x4d, 0, 7, 0, 0, 0, 1 } },
    { little_endian, { 7, 0, 0x4d, 0x4f, 1, 0, 0, 0 } },
  };
  for (const auto &c : cases)
    {
      InputOver in (c.octets, c.order);
      CORBA::MARSHAL e;
      e._tao_decode (in.cdr ());
      EXPECT_EQ (CORBA::OMGVMCID | 7, e.minor ());
      EXPECT_EQ (CORBA::COMPLETED_NO, e.completed ());
    }
}

TEST (SystemException, BadCompletionOrTruncationIsMarshal)
{
  // The first case has completion 9, beyond the highest defined value, 2. The second stops after
  // two of the four completion octets. The minor code is intact in both.
  const Octets cases[] = { { 0, 0, 0, 1, 0, 0, 0, 9 }, { 0, 0, 0, 1, 0, 0 } };
  for (const Octets &o : cases)
    {
      InputOver in (o, big_endian);
      CORBA::UNKNOWN e;
      EXPECT_THROW (e._tao_decode (in.cdr ()), CORBA::MARSHAL);
    }
}

TEST (SystemException, FactoryMakesTheNamedTypeAndRaisesIt)
{
  // The last three rows show that the whole id must match: an extra letter, another version or a
  // foreign prefix each give UNKNOWN instead of the nearest type.
  const struct
  {
    const char *id;
    const char *name;
  } cases[] = {
    { "IDL:omg.org/CORBA/OBJECT_NOT_EXIST:1.0", "OBJECT_NOT_EXIST" },
    { "IDL:omg.org/CORBA/TIMEOUT:1.0", "TIMEOUT" },
    { "IDL:omg.org/CORBA/THREAD_CANCELLED:1.0", "THREAD_CANCELLED" },
    { "IDL:omg.org/CORBA/TIMEOUTX:1.0", "UNKNOWN" },
    { "IDL:omg.org/CORBA/TIMEOUT:2.0", "UNKNOWN" },
    { "IDL:acme/Weird:1.0", "UNKNOWN" },
  };
  for (const auto &c : cases)
    {
      // The factory's result is a heap object that the caller must delete.
      std::unique_ptr<CORBA::SystemException> e (TAO::create_system_exception (c.id));
      EXPECT_STREQ (c.name, e->_name ()) << c.id;
    }
  std::unique_ptr<CORBA::SystemException> e (
    TAO::create_system_exception ("IDL:omg.org/CORBA/COMM_FAILURE:1.0"));
  e->minor (5);
  e->completed (CORBA::COMPLETED_YES);
  try
    {
      // The object is held by a base pointer, yet _raise must throw its real type. A plain throw
      // of *e would use the static type, and the COMM_FAILURE handler would not match.
      e->_raise ();
      FAIL ();
    }
  catch (const CORBA::COMM_FAILURE &ex)
    {
      // The values set after creation must travel with the thrown exception.
      EXPECT_EQ (5u, ex.minor ());
      EXPECT_EQ (CORBA::COMPLETED_YES, ex.completed ());
      EXPECT_STREQ ("IDL:omg.org/CORBA/COMM_FAILURE:1.0", ex._rep_id ());
    }
}
