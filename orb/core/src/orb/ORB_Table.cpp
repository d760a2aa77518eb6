/*
 * Maps ids to ORBs, with one count held per entry. The _locked methods run under a lock their
 * caller already holds, so that a look-up and the following add are one step; remove () and
 * duplicate_default_core () take the same non-recursive mutex themselves and must not be called
 * with it held.
 */
#include "orb/ORB_Table.h"

#include "tao/ORB_Core.h"

TAO::details::ORB_Table &
TAO::details::ORB_Table::instance ()
{
  static ORB_Table table;
  return table;
}

TAO::details::ORB_Table::~ORB_Table ()
{
  // ORBs never destroyed go with the process; references still held keep their cores.
  for (auto &entry : this->orbs_)
    CORBA::release (entry.second);
}

CORBA::ORB_ptr
TAO::details::ORB_Table::find_locked (const Held_Lock &held, const std::string &id)
{
  assert_held (held, this->lock_);
  auto i = this->orbs_.find (id);
  return i == this->orbs_.end () ? nullptr : CORBA::ORB::_duplicate (i->second);
}

void
TAO::details::ORB_Table::add_locked (const Held_Lock &held, const std::string &id,
                                     CORBA::ORB_ptr orb)
{
  assert_held (held, this->lock_);
  // Expects an id that is not in the table: the assignment would replace an older pointer without
  // releasing its count.
  this->orbs_[id] = CORBA::ORB::_duplicate (orb);
}

void
TAO::details::ORB_Table::remove (CORBA::ORB_ptr orb)
{
  CORBA::ORB_ptr removed = nullptr;
  {
    std::lock_guard<std::mutex> guard (this->lock_);
    for (auto i = this->orbs_.begin (); i != this->orbs_.end (); ++i)
      if (i->second == orb)
        {
          removed = i->second;
          this->orbs_.erase (i);
          break;
        }
  }
  // Released after the lock is dropped, so an ORB whose last count this is does not get destroyed
  // under it. It is null when the ORB was not in the table.
  CORBA::release (removed);
}

TAO_ORB_Core *
TAO::details::ORB_Table::duplicate_default_core ()
{
  std::lock_guard<std::mutex> guard (this->lock_);
  if (this->orbs_.empty ())
    return nullptr;
  // The fallback is the first entry in id order, not the oldest: with "b" added before "a", it is
  // "a".
  auto i = this->orbs_.find (std::string ());
  TAO_ORB_Core *core = (i == this->orbs_.end () ? this->orbs_.begin () : i)->second->orb_core ();
  // Counted while the lock still keeps the table's entry, and so the ORB, in place.
  core->_incr_refcount ();
  return core;
}
