// The Tovusm module. Security token of the session-common module: the opaque octets a login hands out.
#ifndef TOVUSM_C_H
#define TOVUSM_C_H

#include "Tovusm_export.h"
#include "tao/corba.h"
#include "tao/Typecode_typesC.h"

namespace Tovusm
{
  class SecurityToken;
  typedef TAO_FixedSeq_Var_T<SecurityToken> SecurityToken_var;
  typedef TAO_Seq_Out_T<SecurityToken> SecurityToken_out;

  class Tovusm_Export SecurityToken : public TAO::unbounded_value_sequence<CORBA::Octet>
  {
  public:
    SecurityToken ();
    SecurityToken (CORBA::ULong max);
    SecurityToken (CORBA::ULong max, CORBA::ULong length, CORBA::Octet * buffer, CORBA::Boolean release = false);
    SecurityToken (const SecurityToken &);
    SecurityToken &operator= (const SecurityToken &) = default;
    virtual ~SecurityToken ();

    static void _tao_any_destructor (void *);

    typedef SecurityToken_var _var_type;
    typedef SecurityToken_out _out_type;
  };

  /// Type code of SecurityToken; defined with the module's type codes.
  extern Tovusm_Export ::CORBA::TypeCode_ptr const _tc_SecurityToken;
}

Tovusm_Export CORBA::Boolean operator<< (TAO_OutputCDR &, const Tovusm::SecurityToken &);
Tovusm_Export CORBA::Boolean operator>> (TAO_InputCDR &, Tovusm::SecurityToken &);

#endif /* TOVUSM_C_H */
