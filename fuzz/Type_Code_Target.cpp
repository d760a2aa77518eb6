// Type code decoding, and then the rest of the input as a value of the decoded type:
// stepped over, copied, read into an Any and written again. A type code that decodes is
// also encoded again, compared with itself and walked member by member.
#include "Fuzz_Input.h"

#include "tao/AnyTypeCode/Any.h"
#include "tao/AnyTypeCode/Marshal.h"
#include "tao/AnyTypeCode/TypeCode.h"
#include "tao/AnyTypeCode/Unknown_IDL_Type.h"

#include <cstddef>
#include <cstdint>
#include <memory>

namespace
{
  /// What a program that inspects a type code asks of it; type codes of the wrong kind
  /// answer with BadKind, members beyond the count with Bounds.
  void inspect (CORBA::TypeCode_ptr tc)
  {
    try
      {
        tc->equal (tc);
        tc->equivalent (tc);
        CORBA::TypeCode_var compact = tc->get_compact_typecode ();
        tc->id ();
        tc->name ();
        CORBA::ULong const n = tc->member_count ();
        for (CORBA::ULong i = 0; i != n && i != 64; ++i)
          {
            tc->member_name (i);
            CORBA::TypeCode_var member = tc->member_type (i);
            if (tc->kind () == CORBA::tk_union)
              std::unique_ptr<CORBA::Any> (tc->member_label (i));
          }
      }
    catch (const CORBA::Exception &)
      {
      }
  }
}

extern "C" int
LLVMFuzzerTestOneInput (const std::uint8_t *data, std::size_t size)
{
  if (!tovufm_fuzz::Input::usable (size))
    return 0;
  tovufm_fuzz::Input input (data, size);
  TAO_InputCDR &in = input.cdr ();
  CORBA::TypeCode_var tc;
  if (!(in >> tc.out ()))
    return 0;
  {
    TAO_OutputCDR out;
    out << tc.in ();
  }
  inspect (tc.in ());

  TAO_InputCDR skipped (in);
  TAO::skip_value (tc.in (), skipped);

  TAO_InputCDR copied (in);
  TAO_OutputCDR copy;
  TAO::append_value (tc.in (), copied, copy);

  try
    {
      CORBA::Any any;
      any.replace (new TAO::Unknown_IDL_Type (tc.in (), in));
      TAO_OutputCDR out;
      out << any;
    }
  catch (const CORBA::Exception &)
    {
    }
  return 0;
}
