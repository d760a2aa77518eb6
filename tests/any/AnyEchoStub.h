// Client stub of the peer's test interface TovufmTest::AnyEcho, written the way the
// module's reference classes are: narrowing and counting, one virtual stub per operation
// building its argument objects on the stack and handing them to the invocation adapter.
#ifndef TOVUFM_TESTS_ANY_ANY_ECHO_STUB_H
#define TOVUFM_TESTS_ANY_ANY_ECHO_STUB_H

#include "tao/Object.h"
#include "tao/Object_T.h"
#include "tao/Objref_VarOut_T.h"
#include "tao/CDR.h"
#include "tao/AnyTypeCode/Any.h"

class TAO_Stub;
class TAO_ORB_Core;
class TAO_Abstract_ServantBase;

namespace TovufmTest
{
  class AnyEcho;
  typedef AnyEcho *AnyEcho_ptr;
  typedef TAO_Objref_Var_T<AnyEcho> AnyEcho_var;
}

namespace TAO
{
  template <> struct Objref_Traits<::TovufmTest::AnyEcho>
  {
    static ::TovufmTest::AnyEcho_ptr duplicate (::TovufmTest::AnyEcho_ptr p);
    static void release (::TovufmTest::AnyEcho_ptr p);
    static ::TovufmTest::AnyEcho_ptr nil ();
    static ::CORBA::Boolean marshal (const ::TovufmTest::AnyEcho_ptr p, TAO_OutputCDR &cdr);
  };
}

namespace TovufmTest
{
  class AnyEcho : public virtual ::CORBA::Object
  {
  public:
    friend class TAO::Narrow_Utils<AnyEcho>;

    typedef AnyEcho_ptr _ptr_type;
    typedef AnyEcho_var _var_type;

    static AnyEcho_ptr _duplicate (AnyEcho_ptr obj);
    static void _tao_release (AnyEcho_ptr obj);
    static AnyEcho_ptr _narrow (::CORBA::Object_ptr obj);
    static AnyEcho_ptr _unchecked_narrow (::CORBA::Object_ptr obj);
    static AnyEcho_ptr _nil () { return nullptr; }

    /// The value unchanged, type code included; the caller owns the result.
    virtual ::CORBA::Any *echo (const ::CORBA::Any &value);
    /// The fixture value of the type named @a which; the caller owns the result.
    virtual ::CORBA::Any *make (const char *which);
    /// True when @a value holds the fixture of @a which under an equal type code; false
    /// when the type code differs; BAD_PARAM when a value differs.
    virtual ::CORBA::Boolean check (const ::CORBA::Any &value, const char *which);

    ::CORBA::Boolean _is_a (const char *type_id) override;
    const char *_interface_repository_id () const override;
    ::CORBA::Boolean marshal (TAO_OutputCDR &cdr) override;

  protected:
    AnyEcho (::IOP::IOR *ior, TAO_ORB_Core *orb_core);
    AnyEcho (TAO_Stub *objref, ::CORBA::Boolean _tao_collocated = false,
             TAO_Abstract_ServantBase *servant = nullptr, TAO_ORB_Core *orb_core = nullptr);
    ~AnyEcho () override;

  private:
    AnyEcho (const AnyEcho &) = delete;
    void operator= (const AnyEcho &) = delete;
  };
}

#endif /* TOVUFM_TESTS_ANY_ANY_ECHO_STUB_H */
