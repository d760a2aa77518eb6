// Ownership states of the sequence templates: borrowed buffers, deep copies, the release
// flag, resizing and orphaning.
#include "tao/Sequence_T.h"

#include <gtest/gtest.h>

namespace
{
  typedef TAO::unbounded_value_sequence<CORBA::Long> LongSeq;
  typedef TAO::unbounded_value_sequence<LongSeq> LongSeqSeq;
  typedef TAO::unbounded_basic_string_sequence<char> StringSeq;
}

TEST (SequenceOwnership, DefaultIsEmptyAndBorrowing)
{
  LongSeq s;
  EXPECT_EQ (0u, s.maximum ());
  EXPECT_EQ (0u, s.length ());
  EXPECT_EQ (nullptr, s.get_buffer ());
  EXPECT_FALSE (s.release ());
}

TEST (SequenceOwnership, MaximumConstructorOwnsRoomButHasNoElements)
{
  LongSeq s (5);
  EXPECT_EQ (5u, s.maximum ());
  EXPECT_EQ (0u, s.length ());
  EXPECT_NE (nullptr, s.get_buffer ());
  EXPECT_TRUE (s.release ());
  // The address is noted before the length changes, because an equal address afterwards is what
  // shows that the buffer was reused.
  const CORBA::Long *room = s.get_buffer ();
  s.length (5); // within the maximum: no new buffer
  EXPECT_EQ (room, s.get_buffer ());
}

TEST (SequenceOwnership, CopyOfBorrowedBufferOwnsItsOwnAndLeavesTheCallersAlone)
{
  CORBA::Long mine[3] = { 7, 8, 9 };
  {
    // The arguments are maximum 3, length 3, the buffer, and release false, so the sequence must
    // never free this stack array.
    LongSeq borrowed (3, 3, mine, false);
    LongSeq copy (borrowed);
    EXPECT_TRUE (copy.release ());
    EXPECT_NE (mine, copy.get_buffer ());
    EXPECT_EQ (3u, copy.maximum ());
    copy[0] = 70;
    EXPECT_EQ (7, mine[0]);
  }
  // Both destroyed: the caller's array is intact (ASan would report a bad delete).
  EXPECT_EQ (9, mine[2]);
}

TEST (SequenceOwnership, GrowingBeyondMaximumMovesToAnOwnedBuffer)
{
  CORBA::Long mine[2] = { 1, 2 };
  LongSeq s (2, 2, mine, false);
  // A length of 4 exceeds the maximum of 2, so the elements 1 and 2 are carried to a new buffer.
  // The release flag turns from false to true with it, since the caller still owns only the old
  // array.
  s.length (4);
  EXPECT_TRUE (s.release ());
  EXPECT_NE (mine, s.get_buffer ());
  EXPECT_EQ (4u, s.maximum ());
  EXPECT_EQ (1, s[0]);
  EXPECT_EQ (2, s[1]);
}

TEST (SequenceOwnership, OrphaningGivesTheBufferAwayOnlyWhenOwned)
{
  LongSeq owned (2);
  owned.length (2);
  // Passing true asks for ownership. The sequence falls back to length 0 and a null buffer, so the
  // test has to call freebuf itself.
  CORBA::Long *b = owned.get_buffer (true);
  ASSERT_NE (nullptr, b);
  EXPECT_EQ (0u, owned.length ());
  EXPECT_EQ (nullptr, owned.get_buffer ());
  LongSeq::freebuf (b);

  CORBA::Long mine[1] = { 3 };
  LongSeq borrowed (1, 1, mine, false);
  // A sequence cannot give away what it does not own: the call returns null and the sequence keeps
  // its one element.
  EXPECT_EQ (nullptr, borrowed.get_buffer (true));
  EXPECT_EQ (1u, borrowed.length ());
}

TEST (SequenceOwnership, ReplaceFreesTheOldOwnedBuffer)
{
  LongSeq s (4);
  s.length (4);
  CORBA::Long *fresh = LongSeq::allocbuf (2);
  fresh[0] = 11;
  // The order is maximum 2, length 1, buffer, release. Length 1 covers just the element set above,
  // and with release true the test must not free the buffer afterwards.
  s.replace (2, 1, fresh, true);
  EXPECT_EQ (fresh, s.get_buffer ());
  EXPECT_EQ (1u, s.length ());
  EXPECT_TRUE (s.release ());
}

TEST (SequenceOwnership, NestedSequencesCopyDeeply)
{
  LongSeqSeq outer;
  outer.length (2);
  // Resizing the outer sequence makes empty inner ones, so each needs a length of its own before
  // it is indexed.
  outer[1].length (1);
  outer[1][0] = 5;
  LongSeqSeq copy (outer);
  copy[1][0] = 6;
  EXPECT_EQ (5, outer[1][0]);
  outer = copy;
  EXPECT_EQ (6, outer[1][0]);
  // Self-assignment must not free the buffer before reading from it, or the 6 would be lost.
  outer = outer;
  EXPECT_EQ (6, outer[1][0]);
}

TEST (StringSequence, ElementsFollowTheMappingsStringRules)
{
  StringSeq s;
  s.length (3);
  EXPECT_STREQ ("", s[0].in ()); // new slots hold empty strings
  s[0] = "copied";               // const char *: copied
  char *adopted = CORBA::string_dup ("adopted");
  s[1] = adopted; // char *: adopted
  EXPECT_EQ (adopted, s[1].in ());
  CORBA::String_var v = CORBA::string_dup ("from var");
  // The String_var still frees its own string, so the slot needs a duplicate; sharing one pointer
  // would free it twice.
  s[2] = v;
  EXPECT_NE (v.in (), s[2].in ());
  s[2] = s[0]; // element to element copies
  EXPECT_STREQ ("copied", s[2].in ());
  EXPECT_NE (s[0].in (), s[2].in ());

  StringSeq copy (s);
  copy[0] = "changed";
  EXPECT_STREQ ("copied", s[0].in ());
  s.length (1); // dropped strings are freed (ASan checks)
  EXPECT_EQ (1u, s.length ());
  // Slot 1 held "adopted" before the shrink to 1. Growing back must show an empty string there,
  // not the old pointer.
  s.length (2);
  EXPECT_STREQ ("", s[1].in ());
}

TEST (StringSequence, FreebufReleasesEveryStringOfAnAllocbufBuffer)
{
  char **b = StringSeq::allocbuf (3);
  // Slots of a fresh buffer are null. Since b[1] stays null between two strings, freebuf, which is
  // given no count, must pass over the gap and still reach b[2].
  EXPECT_EQ (nullptr, b[2]);
  b[0] = CORBA::string_dup ("a");
  b[2] = CORBA::string_dup ("c");
  StringSeq::freebuf (b); // LeakSanitizer reports any string left behind
  StringSeq::freebuf (nullptr);
}
