// CORBA::StringSeq: the IDL "typedef sequence<string> StringSeq" of the CORBA module, as
// TAO programs include it for lists of names, ids and arguments. Its elements are owned
// narrow strings; operator[] gives TAO's string element proxies.
//
//   CORBA::StringSeq names (2);
//   names.length (2);
//   names[0] = "first";                        // copied
//   names[1] = CORBA::string_dup ("second");   // adopted
#ifndef TAO_STRINGSEQC_H
#define TAO_STRINGSEQC_H

#include "tao/TAO_Export.h"
#include "tao/CDR.h"
#include "tao/Seq_Out_T.h"
#include "tao/Seq_Var_T.h"
#include "tao/Unbounded_Basic_String_Sequence_T.h"

namespace CORBA
{
  class StringSeq;
  typedef TAO_VarSeq_Var_T<StringSeq> StringSeq_var;
  typedef TAO_Seq_Out_T<StringSeq> StringSeq_out;

  class TAO_Export StringSeq : public TAO::unbounded_basic_string_sequence<char>
  {
  public:
    typedef StringSeq_var _var_type;
    typedef StringSeq_out _out_type;

    StringSeq ();
    explicit StringSeq (ULong max);
    StringSeq (ULong max, ULong length, char **buffer, Boolean release = false);
    StringSeq (const StringSeq &);
    StringSeq &operator= (const StringSeq &) = default;
    virtual ~StringSeq ();

    static void _tao_any_destructor (void *p);
  };
}

TAO_Export CORBA::Boolean operator<< (TAO_OutputCDR &strm, const CORBA::StringSeq &seq);
TAO_Export CORBA::Boolean operator>> (TAO_InputCDR &strm, CORBA::StringSeq &seq);

#endif /* TAO_STRINGSEQC_H */
