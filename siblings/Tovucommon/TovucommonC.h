// The Tovucommon module. String list of the common module.
#ifndef TOVUCOMMON_C_H
#define TOVUCOMMON_C_H

#include "Tovucommon_export.h"
#include "tao/corba.h"
#include "tao/Typecode_typesC.h"

namespace Tovucommon
{
  class StringSeq;
  // The _var owns a heap-allocated sequence and deletes it; the _out type passes one back through
  // an out parameter, freeing what the _var held before.
  typedef TAO_VarSeq_Var_T<StringSeq> StringSeq_var;
  typedef TAO_Seq_Out_T<StringSeq> StringSeq_out;

  class Tovucommon_Export StringSeq : public TAO::unbounded_basic_string_sequence<char>
  {
  public:
    StringSeq ();
    StringSeq (CORBA::ULong max);
    // With release false the buffer stays the caller's and must outlive its use here; with true
    // the sequence frees it along with its strings.
    StringSeq (CORBA::ULong max, CORBA::ULong length, char ** buffer, CORBA::Boolean release = false);
    StringSeq (const StringSeq &);
    StringSeq &operator= (const StringSeq &) = default;
    virtual ~StringSeq ();

    static void _tao_any_destructor (void *);

    // TAO's templates look up these names to find the matching helper types.
    typedef StringSeq_var _var_type;
    typedef StringSeq_out _out_type;
  };

  /// Type code of StringSeq; defined with the module's type codes.
  extern Tovucommon_Export ::CORBA::TypeCode_ptr const _tc_StringSeq;
}

Tovucommon_Export CORBA::Boolean operator<< (TAO_OutputCDR &, const Tovucommon::StringSeq &);
Tovucommon_Export CORBA::Boolean operator>> (TAO_InputCDR &, Tovucommon::StringSeq &);

#endif /* TOVUCOMMON_C_H */
