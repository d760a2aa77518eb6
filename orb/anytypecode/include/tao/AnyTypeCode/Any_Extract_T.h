// The extraction every typed content of an Any shares: test the type, take the typed
// content as it is, or decode encoded content once and keep the result.
#ifndef TAO_ANYTYPECODE_ANY_EXTRACT_T_H
#define TAO_ANYTYPECODE_ANY_EXTRACT_T_H

#include "tao/AnyTypeCode/Any.h"
#include "tao/AnyTypeCode/Unknown_IDL_Type.h"
#include "tao/CDR.h"
#include "tao/Exception.h"

#include <cerrno>
#include <new>

namespace TAO
{
  namespace details
  {
    /// True for the address of a reference bound to `*p` with a null `p`. Such a reference
    /// is outside the rules of C++, so a plain `&value == nullptr` may be folded away;
    /// reading the address back through a volatile object keeps the test.
    inline bool is_null_address (const void *address)
    {
      const void *volatile opaque = address;
      return opaque == nullptr;
    }

    /// The content of @a any as an @a Impl, or null.
    ///
    /// 1. The Any's type code must be equivalent to @a tc.
    /// 2. Typed content must be an @a Impl (no conversion between types whose type codes
    ///    are merely equivalent); it is returned as it is.
    /// 3. Otherwise @a make (called with the Any's own type code) builds an empty @a Impl
    ///    (null, with errno ENOMEM, when memory is short), which must be able to
    ///    `demarshal_value` from a copy of the encoded content's stream. On success it
    ///    replaces the Any's content, although the Any is constant: later extractions
    ///    find it in step 2. On failure it is discarded and the Any keeps its octets.
    /// CORBA exceptions on the way give null; so does exhausted memory, with errno ENOMEM.
    template <typename Impl, typename Make>
    Impl *typed_content (const CORBA::Any &any, CORBA::TypeCode_ptr tc, Make make)
    {
      try
        {
          CORBA::TypeCode_ptr const any_tc = any._tao_get_typecode ();
          if (!any_tc->equivalent (tc))
            return nullptr;

          Any_Impl *const impl = any.impl ();
          if (impl != nullptr && !impl->encoded ())
            return dynamic_cast<Impl *> (impl);

          Impl *const replacement = make (any_tc);
          if (replacement == nullptr)
            {
              errno = ENOMEM;
              return nullptr;
            }
          Unknown_IDL_Type *const unknown = dynamic_cast<Unknown_IDL_Type *> (impl);
          if (unknown == nullptr)
            {
              replacement->_remove_ref ();
              return nullptr;
            }
          bool decoded = false;
          try
            {
              TAO_InputCDR for_reading (unknown->_tao_get_cdr ());
              decoded = replacement->demarshal_value (for_reading);
            }
          catch (...)
            {
              replacement->_remove_ref ();
              throw;
            }
          if (!decoded)
            {
              replacement->_remove_ref ();
              return nullptr;
            }
          const_cast<CORBA::Any &> (any).replace (replacement);
          return replacement;
        }
      catch (const CORBA::Exception &)
        {
          return nullptr;
        }
      catch (const std::bad_alloc &)
        {
          errno = ENOMEM;
          return nullptr;
        }
    }

    /// Hands new content to @a any, or, when it could not be allocated, sets errno to
    /// ENOMEM and leaves the Any as it was.
    inline void replace_content (CORBA::Any &any, Any_Impl *content)
    {
      if (content == nullptr)
        errno = ENOMEM;
      else
        any.replace (content);
    }
  }
}

#endif /* TAO_ANYTYPECODE_ANY_EXTRACT_T_H */
