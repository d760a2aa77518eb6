// PortableServer::Servant_var<T>: holds one count of a reference-counted servant, as TAO
// programs keep the servants they make on the heap.
//
//   PortableServer::Servant_var<My_Servant> servant = new My_Servant;   // adopts the count
//   PortableServer::ObjectId_var id = poa->activate_object (servant.in ());
//   servant->do_something ();
//   // ~Servant_var gives the count back; the POA keeps its own while the object is active.
#ifndef TAO_PORTABLESERVER_SERVANT_VAR_H
#define TAO_PORTABLESERVER_SERVANT_VAR_H

#include <utility>

namespace PortableServer
{
  template <class T> class Servant_var
  {
  public:
    typedef T Servant_type;

    Servant_var () = default;
    /// Adopts the count the caller holds of @a p.
    Servant_var (T *p) : ptr_ (p) {}
    Servant_var (const Servant_var &rhs) : ptr_ (_duplicate (rhs.ptr_)) {}
    Servant_var (Servant_var &&rhs) noexcept : ptr_ (rhs._retn ()) {}
    template <class Y> Servant_var (const Servant_var<Y> &rhs) : ptr_ (_duplicate (rhs.in ())) {}
    ~Servant_var () { release (this->ptr_); }

    Servant_var &operator= (const Servant_var &rhs)
    {
      Servant_var tmp (rhs);
      this->swap (tmp);
      return *this;
    }
    Servant_var &operator= (Servant_var &&rhs) noexcept
    {
      Servant_var tmp (std::move (rhs));
      this->swap (tmp);
      return *this;
    }
    /// Adopts @a p's count; the old servant's count is given back.
    Servant_var &operator= (T *p)
    {
      Servant_var tmp (p);
      this->swap (tmp);
      return *this;
    }

    T *operator->() const { return this->ptr_; }
    T &operator* () const { return *this->ptr_; }
    operator T * () const { return this->ptr_; }

    T *in () const { return this->ptr_; }
    T *&inout () { return this->ptr_; }
    /// Gives back the count held and gives the empty slot to fill.
    T *&out ()
    {
      release (this->ptr_);
      this->ptr_ = nullptr;
      return this->ptr_;
    }
    /// Hands the count to the caller.
    T *_retn ()
    {
      T *p = this->ptr_;
      this->ptr_ = nullptr;
      return p;
    }

    void swap (Servant_var &rhs) noexcept { std::swap (this->ptr_, rhs.ptr_); }

    /// A new count of @a p (none for null).
    static T *_duplicate (T *p)
    {
      if (p != nullptr)
        p->_add_ref ();
      return p;
    }

  private:
    static void release (T *p)
    {
      if (p != nullptr)
        p->_remove_ref ();
    }

    T *ptr_ = nullptr;
  };

  template <class X, class Y> bool operator== (const Servant_var<X> &x, const Servant_var<Y> &y)
  {
    return x.in () == y.in ();
  }

  template <class X, class Y> bool operator!= (const Servant_var<X> &x, const Servant_var<Y> &y)
  {
    return x.in () != y.in ();
  }
}

#endif /* TAO_PORTABLESERVER_SERVANT_VAR_H */
