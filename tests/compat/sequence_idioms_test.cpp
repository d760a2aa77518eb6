// get_buffer () without an argument on a sequence the program may write: the buffer to
// fill in place (orphan = false), as TAO programs use it.
#include "TovufmC.h"

#include <gtest/gtest.h>

TEST (SequenceIdioms, GetBufferWithoutAnArgumentIsTheWritableBuffer)
{
  Tovufm::LGSeq ids (3);
  ids.length (3);
  CORBA::Long *buffer = ids.get_buffer ();
  ASSERT_NE (buffer, nullptr);
  for (CORBA::Long i = 0; i != 3; ++i)
    buffer[i] = 10 + i;
  EXPECT_EQ (ids[2], 12);
  EXPECT_TRUE (ids.release ());   // still the sequence's own

  const Tovufm::LGSeq &read_only = ids;
  EXPECT_EQ (read_only.get_buffer (), buffer);
}

TEST (SequenceIdioms, AnEmptySequenceHasNoBufferToGive)
{
  Tovufm::LGSeq empty;
  EXPECT_EQ (empty.get_buffer (), nullptr);
  EXPECT_FALSE (empty.release ());

  // With room promised but no buffer yet, the buffer is made then.
  Tovufm::LGSeq room (4, 0, nullptr, false);
  CORBA::Long *made = room.get_buffer ();
  ASSERT_NE (made, nullptr);
  EXPECT_TRUE (room.release ());
  EXPECT_EQ (room.get_buffer (), made);
}
