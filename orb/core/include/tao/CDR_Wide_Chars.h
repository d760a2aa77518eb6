// Wide characters and wide strings in CDR, with UTF-16 as the transmission code set.
//
// ACE's own wide reads trust the peer: in GIOP 1.2 ACE_InputCDR::read_wchar copies as many
// octets as the length octet says into one four-octet CORBA::WChar, and a GIOP 1.1 wstring
// it reads need not end in a NUL. These functions check every length against the octets
// left before they copy or allocate anything:
//
//   GIOP 1.2       wchar    one octet n, then n octets: 2 (one code unit) or 4 (a
//                           byte-order mark and a unit, or a surrogate pair); any other n
//                           is illegal, 0 and odd counts among them
//                  wstring  ulong octet count (even), the code units, no terminator
//   GIOP 1.0, 1.1  wchar    one code unit, a ushort in the stream's order
//                  wstring  ulong unit count with the terminating NUL, the units, the NUL
//
// In GIOP 1.2 the units are big-endian unless a leading byte-order mark says otherwise
// (the stream's own byte order does not apply), as in UTF-16 and as omniORB reads them;
// a wstring whose first character would read as a mark is written behind a real one.
// Code points beyond U+FFFF travel as surrogate pairs; a wstring's lone surrogates pass
// through unchanged. A failed read marks the stream bad and leaves nothing allocated.
#ifndef TAO_CDR_WIDE_CHARS_H
#define TAO_CDR_WIDE_CHARS_H

#include "tao/TAO_Export.h"
#include "tao/Basic_Types.h"
#include "tao/CDR.h"

namespace TAO
{
  namespace Wide_Chars
  {
    /// Most octets one wchar takes in GIOP 1.2: a surrogate pair, or a mark and a unit.
    CORBA::ULong const max_char_octets = 4;

    /// The wchar of the @a n octets after a GIOP 1.2 length octet. False for an illegal
    /// @a n or octets that are no single character.
    TAO_Export bool decode_char (const CORBA::Octet *octets, CORBA::ULong n, CORBA::WChar &x);

    /// The GIOP 1.2 octets of @a x (big-endian, no mark) in @a octets; their count, 0 when
    /// @a x is beyond U+10FFFF or a surrogate.
    TAO_Export CORBA::ULong encode_char (CORBA::WChar x, CORBA::Octet (&octets)[max_char_octets]);

    TAO_Export bool read_char (TAO_InputCDR &cdr, CORBA::WChar &x);
    TAO_Export bool write_char (TAO_OutputCDR &cdr, CORBA::WChar x);

    /// A newly allocated wstring (free it with CORBA::wstring_free) of at most @a bound
    /// characters (0: unbounded). On failure @a x is null.
    TAO_Export bool read_string (TAO_InputCDR &cdr, CORBA::WChar *&x, CORBA::ULong bound = 0);
    /// A null @a x is written as the empty wstring.
    TAO_Export bool write_string (TAO_OutputCDR &cdr, const CORBA::WChar *x);
  }
}

#endif /* TAO_CDR_WIDE_CHARS_H */
