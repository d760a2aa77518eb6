// Root of the CORBA exception hierarchy.
//
// Client code handles exceptions as with TAO:
//   catch (const CORBA::Exception &ex) { ex._tao_print_exception ("calling login"); }
//   std::cerr << ex << std::endl;              // the same line as ex._info ()
#ifndef TAO_EXCEPTION_H
#define TAO_EXCEPTION_H

#include "tao/TAO_Export.h"
#include "tao/Basic_Types.h"

#include "ace/SString.h"

#include <cstdio>
#include <iosfwd>

class TAO_OutputCDR;
class TAO_InputCDR;

namespace CORBA
{
  class TAO_Export Exception
  {
  public:
    virtual ~Exception ();

    /// Throws the exception's most derived type.
    virtual void _raise () const = 0;
    /// A heap copy of the most derived type.
    virtual Exception *_tao_duplicate () const = 0;

    /// Writes the exception as a GIOP reply body carries it.
    virtual void _tao_encode (TAO_OutputCDR &cdr) const = 0;
    /// Reads the members that follow the repository id.
    virtual void _tao_decode (TAO_InputCDR &cdr) = 0;

    /// Repository id, for example "IDL:omg.org/CORBA/MARSHAL:1.0".
    const char *_rep_id () const { return this->id_; }
    /// Unqualified name, for example "MARSHAL".
    const char *_name () const { return this->name_; }

    /// Name and details in one line, for logs and messages (ACE_CString, as with TAO:
    /// c_str () gives the text).
    virtual ACE_CString _info () const;

    /// Writes "(pid|thread) EXCEPTION, <info>" and the line of _info () to @a f.
    void _tao_print_exception (const char *info, FILE *f = stdout) const;

    static Exception *_downcast (Exception *e) { return e; }
    static const Exception *_downcast (const Exception *e) { return e; }

  protected:
    Exception (const char *repository_id, const char *local_name);
    Exception (const Exception &) = default;
    Exception &operator= (const Exception &) = default;

  private:
    const char *id_;
    const char *name_;
  };

  /// Writes @a e's _info ().
  TAO_Export std::ostream &operator<< (std::ostream &os, const Exception &e);
}

#endif /* TAO_EXCEPTION_H */
