// CDR extraction of every record and sequence of the module, of the three references and
// of Any (then taken out of the Any as each module type). A value that decodes is
// encoded again, so the encoders see every shape the decoders accept.
#include "Fuzz_Input.h"
#include "Module_Types.h"

#include "tao/AnyTypeCode/Any.h"
#include "tao/ORB.h"

#include <cstddef>
#include <cstdint>

namespace
{
  template <class T> void decode (TAO_InputCDR &in)
  {
    T value;
    if (in >> value)
      {
        TAO_OutputCDR out;
        out << value;
      }
  }

  template <class Ref> void decode_reference (TAO_InputCDR &in)
  {
    typename Ref::_ptr_type p = Ref::_nil ();
    if (in >> p)
      {
        TAO_OutputCDR out;
        out << p;
      }
    CORBA::release (p);
  }

  template <class T> void take_out (const CORBA::Any &any)
  {
    const T *p = nullptr;
    any >>= p;
  }

  void decode_any (TAO_InputCDR &in)
  {
    CORBA::Any any;
    if (!(in >> any))
      return;
    TAO_OutputCDR out;
    out << any;
#define TOVUFM_FUZZ_TAKE_OUT(T) take_out<T> (any);
    TOVUFM_FUZZ_MODULE_TYPES (TOVUFM_FUZZ_TAKE_OUT)
#undef TOVUFM_FUZZ_TAKE_OUT
  }

  typedef void (*Decoder) (TAO_InputCDR &);

  const Decoder decoders[] = {
#define TOVUFM_FUZZ_DECODER(T) &decode<T>,
    TOVUFM_FUZZ_MODULE_TYPES (TOVUFM_FUZZ_DECODER) TOVUFM_FUZZ_SIBLING_TYPES (TOVUFM_FUZZ_DECODER)
#undef TOVUFM_FUZZ_DECODER
      & decode_reference<Tovufm::NorthboundFaultManager>,
    &decode_reference<Tovufm::AlarmSupplier>,
    &decode_reference<Tovufm::AlarmConsumer>,
    &decode_any,
  };
  static_assert (sizeof decoders / sizeof decoders[0] == tovufm_fuzz::any_selector + 1,
                 "seeds select the Any decoder by its index");
}

extern "C" int
LLVMFuzzerInitialize (int *, char ***)
{
  // References decode into stubs of an ORB, as in a client.
  int argc = 1;
  char name[] = "fuzz_cdr_types";
  char *argv[] = { name, nullptr };
  static CORBA::ORB_var orb = CORBA::ORB_init (argc, argv);
  return 0;
}

extern "C" int
LLVMFuzzerTestOneInput (const std::uint8_t *data, std::size_t size)
{
  if (!tovufm_fuzz::Input::usable (size))
    return 0;
  tovufm_fuzz::Input input (data, size);
  decoders[input.selector () % (sizeof decoders / sizeof decoders[0])](input.cdr ());
  return 0;
}
