// CORBA system exceptions: the minor code and completion status every failure of a
// request carries, and the standard exceptions of CORBA 3.
#ifndef TAO_SYSTEM_EXCEPTION_H
#define TAO_SYSTEM_EXCEPTION_H

#include "tao/Exception.h"

namespace CORBA
{
  enum CompletionStatus
  {
    COMPLETED_YES,
    COMPLETED_NO,
    COMPLETED_MAYBE
  };

  /// Vendor minor code set id of the OMG: standard minor codes are OMGVMCID | n.
  const ULong OMGVMCID = 0x4f4d0000U;

  class TAO_Export SystemException : public Exception
  {
  public:
    ULong minor () const { return this->minor_; }
    void minor (ULong m) { this->minor_ = m; }
    CompletionStatus completed () const { return this->completed_; }
    void completed (CompletionStatus c) { this->completed_ = c; }

    /// What the failure concerns, when the ORB knows it: the address of a connection
    /// ("127.0.0.1:2809"), a file name; "" otherwise. Not sent on the wire.
    const char *_tao_where () const { return this->where_.c_str (); }
    void _tao_where (const std::string &where) { this->where_ = where; }

    void _tao_encode (TAO_OutputCDR &cdr) const override;
    void _tao_decode (TAO_InputCDR &cdr) override;
    ACE_CString _info () const override;

    static SystemException *_downcast (Exception *e);
    static const SystemException *_downcast (const Exception *e);

  protected:
    SystemException (const char *repository_id, const char *local_name, ULong minor,
                     CompletionStatus completed);

  private:
    ULong minor_;
    CompletionStatus completed_;
    std::string where_;
  };

  /// Every standard system exception, once, for the declarations and the factory.
// clang-format off
#define TAO_STANDARD_SYSTEM_EXCEPTION_LIST(X) \
  X (UNKNOWN) X (BAD_PARAM) X (NO_MEMORY) X (IMP_LIMIT) X (COMM_FAILURE) \
  X (INV_OBJREF) X (NO_PERMISSION) X (INTERNAL) X (MARSHAL) X (INITIALIZE) \
  X (NO_IMPLEMENT) X (BAD_TYPECODE) X (BAD_OPERATION) X (NO_RESOURCES) \
  X (NO_RESPONSE) X (PERSIST_STORE) X (BAD_INV_ORDER) X (TRANSIENT) \
  X (FREE_MEM) X (INV_IDENT) X (INV_FLAG) X (INTF_REPOS) X (BAD_CONTEXT) \
  X (OBJ_ADAPTER) X (DATA_CONVERSION) X (OBJECT_NOT_EXIST) \
  X (TRANSACTION_REQUIRED) X (TRANSACTION_ROLLEDBACK) X (INVALID_TRANSACTION) \
  X (INV_POLICY) X (CODESET_INCOMPATIBLE) X (REBIND) X (TIMEOUT) \
  X (TRANSACTION_UNAVAILABLE) X (TRANSACTION_MODE) X (BAD_QOS) \
  X (INVALID_ACTIVITY) X (ACTIVITY_COMPLETED) X (ACTIVITY_REQUIRED) \
  X (THREAD_CANCELLED)
  // clang-format on

#define TAO_DECLARE_SYSTEM_EXCEPTION(name) \
  class TAO_Export name : public SystemException \
  { \
  public: \
    explicit name (ULong minor = 0, CompletionStatus completed = COMPLETED_NO) \
      : SystemException ("IDL:omg.org/CORBA/" #name ":1.0", #name, minor, completed) \
    { \
    } \
    void _raise () const override { throw *this; } \
    Exception *_tao_duplicate () const override { return new name (*this); } \
    static name *_downcast (Exception *e) { return dynamic_cast<name *> (e); } \
    static const name *_downcast (const Exception *e) { return dynamic_cast<const name *> (e); } \
  };

  TAO_STANDARD_SYSTEM_EXCEPTION_LIST (TAO_DECLARE_SYSTEM_EXCEPTION)

#undef TAO_DECLARE_SYSTEM_EXCEPTION
}

namespace TAO
{
  /// A new exception of the standard type with @a repository_id, or UNKNOWN when the id
  /// names no standard system exception. The caller owns the result.
  TAO_Export CORBA::SystemException *create_system_exception (const char *repository_id);
}

#endif /* TAO_SYSTEM_EXCEPTION_H */
