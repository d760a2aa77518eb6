/*
 * Gives arguments their defaults, which leave the stream alone and report success, and has each
 * direction class answer with its parameter mode.
 */
#include "tao/Argument.h"

TAO::Argument::~Argument () = default;

CORBA::Boolean
TAO::Argument::marshal (TAO_OutputCDR &)
{
  return true;
}

CORBA::Boolean
TAO::Argument::demarshal (TAO_InputCDR &)
{
  return true;
}

TAO::Argument *
TAO::Argument::clone ()
{
  // Null rather than a copy: a class that can be cloned has to override this.
  return nullptr;
}

void
TAO::Argument::interceptor_value (CORBA::Any *) const
{
}

CORBA::ParameterMode
TAO::Argument::mode () const
{
  return CORBA::PARAM_IN;
}

CORBA::ParameterMode
TAO::InArgument::mode () const
{
  return CORBA::PARAM_IN;
}

CORBA::ParameterMode
TAO::OutArgument::mode () const
{
  return CORBA::PARAM_OUT;
}

// The result travels like an out value.
CORBA::ParameterMode
TAO::RetArgument::mode () const
{
  return CORBA::PARAM_OUT;
}

CORBA::ParameterMode
TAO::InoutArgument::mode () const
{
  return CORBA::PARAM_INOUT;
}
