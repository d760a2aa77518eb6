// One value of a request: the stub builds one argument object per parameter and one for the
// result, all on its own stack, and the invocation path asks each to write itself into the
// request body or to read itself from the reply body.
//
// The array a stub passes holds the result slot first, then the parameters in declaration
// order. Writing the request calls marshal() on every element; only in and inout arguments
// write. Reading the reply calls demarshal() on every element; only inout and out arguments
// and the result read. The base versions do nothing and report success, so one loop serves
// every array.
#ifndef TAO_ARGUMENT_H
#define TAO_ARGUMENT_H

#include "tao/TAO_Export.h"
#include "tao/Basic_Types.h"
#include "tao/ParameterModeC.h"
#include "tao/Typecode_typesC.h"

class TAO_OutputCDR;
class TAO_InputCDR;

namespace TAO
{
  class TAO_Export Argument
  {
  public:
    virtual ~Argument ();

    /// Writes the value into the request body; false when the stream refused it.
    virtual CORBA::Boolean marshal (TAO_OutputCDR &cdr);
    /// Reads the value from the reply body; false when the body does not hold one.
    virtual CORBA::Boolean demarshal (TAO_InputCDR &cdr);
    /// A heap copy that owns its value, for invocations that outlive the stub's frame.
    /// The synchronous path never needs one: the base gives null.
    virtual Argument *clone ();
    /// Puts a copy of the value into @a any, for a request interceptor.
    virtual void interceptor_value (CORBA::Any *any) const;
    /// The direction of the value.
    virtual CORBA::ParameterMode mode () const;
  };

  class TAO_Export InArgument : public Argument
  {
  public:
    CORBA::ParameterMode mode () const override;
  };

  class TAO_Export OutArgument : public Argument
  {
  public:
    CORBA::ParameterMode mode () const override;
  };

  /// A value that travels both ways: it writes itself into the request and reads the
  /// reply's value over the caller's.
  class TAO_Export InoutArgument : public Argument
  {
  public:
    CORBA::ParameterMode mode () const override;
  };

  /// The result slot; used as it stands for a void result.
  class TAO_Export RetArgument : public Argument
  {
  public:
    CORBA::ParameterMode mode () const override;
  };
}

#endif /* TAO_ARGUMENT_H */
