// The three NamingContext operations the ORB needs, sent through the ordinary invocation
// path with argument objects of their own (CosNaming::Name is a sequence of two strings).
#include "tao/Naming_Resolver.h"
#include "tao/Argument.h"
#include "tao/CDR.h"
#include "tao/Invocation_Adapter.h"
#include "tao/SystemException.h"

#include <cstring>

namespace
{
  class Name_Argument : public TAO::InArgument
  {
  public:
    explicit Name_Argument (const TAO::Naming::Name &name) : name_ (name) {}

    CORBA::Boolean marshal (TAO_OutputCDR &cdr) override
    {
      if (!(cdr << static_cast<CORBA::ULong> (this->name_.size ())))
        return false;
      for (const auto &c : this->name_)
        if (!(cdr << c.id.c_str ()) || !(cdr << c.kind.c_str ()))
          return false;
      return true;
    }

  private:
    const TAO::Naming::Name &name_;
  };

  class Object_In_Argument : public TAO::InArgument
  {
  public:
    explicit Object_In_Argument (CORBA::Object_ptr obj) : obj_ (obj) {}

    CORBA::Boolean marshal (TAO_OutputCDR &cdr) override
    {
      return cdr << this->obj_;
    }

  private:
    CORBA::Object_ptr obj_;
  };

  /// The Object result of resolve and bind_new_context; owns what it read.
  class Object_Result : public TAO::RetArgument
  {
  public:
    CORBA::Boolean demarshal (TAO_InputCDR &cdr) override
    {
      CORBA::Object_ptr obj = nullptr;
      if (!(cdr >> obj))
        return false;
      this->result_ = obj;
      return true;
    }

    CORBA::Object_ptr retn () { return this->result_._retn (); }

  private:
    CORBA::Object_var result_;
  };

  void check_name (const TAO::Naming::Name &name)
  {
    // The naming service would answer InvalidName, which arrives undecodable.
    if (name.empty ())
      throw CORBA::BAD_PARAM (CORBA::OMGVMCID | 9, CORBA::COMPLETED_NO);
  }

  void invoke (CORBA::Object_ptr context, TAO::Argument **args, int count, const char *operation)
  {
    if (CORBA::is_nil (context))
      throw CORBA::INV_OBJREF (0, CORBA::COMPLETED_NO);
    TAO::Invocation_Adapter adapter (context, args, count, operation, std::strlen (operation),
                                     TAO::TAO_CO_NONE);
    adapter.invoke (nullptr, 0);
  }
}

CORBA::Object_ptr
TAO::Naming::resolve (CORBA::Object_ptr context, const Name &name)
{
  check_name (name);
  Object_Result result;
  Name_Argument n (name);
  TAO::Argument *args[] = {&result, &n};
  try
    {
      invoke (context, args, 2, "resolve");
    }
  catch (const CORBA::UNKNOWN &e)
    {
      // A user exception: NotFound or CannotProceed (InvalidName is ruled out above).
      if (e.minor () == (CORBA::OMGVMCID | 1) && e.completed () == CORBA::COMPLETED_YES)
        throw CORBA::OBJECT_NOT_EXIST (name_not_resolved, CORBA::COMPLETED_NO);
      throw;
    }
  return result.retn ();
}

void
TAO::Naming::rebind (CORBA::Object_ptr context, const Name &name, CORBA::Object_ptr obj)
{
  check_name (name);
  TAO::RetArgument result;
  Name_Argument n (name);
  Object_In_Argument o (obj);
  TAO::Argument *args[] = {&result, &n, &o};
  invoke (context, args, 3, "rebind");
}

CORBA::Object_ptr
TAO::Naming::bind_new_context (CORBA::Object_ptr context, const Name &name)
{
  check_name (name);
  Object_Result result;
  Name_Argument n (name);
  TAO::Argument *args[] = {&result, &n};
  invoke (context, args, 2, "bind_new_context");
  return result.retn ();
}
