#pragma once

#include <cstdlib>
#include <unistd.h>

// Runs as another user while it lives, when asked to and the tests run as root: no file permission stops
// root, so a file its owner may not read is unreadable only to someone else. Any other user is stopped by
// the permissions already, and nothing changes. The other user keeps root's groups, so a file's group
// permissions count too. active() is false when the switch was refused.
class AsOtherUser
{
  public:
    explicit AsOtherUser(bool wanted)
    {
        if (wanted && geteuid() == 0) {
            switched_ = seteuid(kNobody) == 0;
            active_ = switched_;
        }
    }
    ~AsOtherUser()
    {
        if (switched_ && seteuid(0) != 0)
            std::abort();
    }
    AsOtherUser(const AsOtherUser &) = delete;
    AsOtherUser &operator=(const AsOtherUser &) = delete;

    bool active() const { return active_; }

  private:
    static constexpr uid_t kNobody = 65534;
    bool switched_ = false;
    bool active_ = true;
};
