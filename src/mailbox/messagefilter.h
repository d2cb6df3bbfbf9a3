#pragma once

#include <QString>
#include <QStringView>
#include <array>
#include <vector>

// The Messages tab's filter: whether a text holds the filter without regard to case, exactly as the
// case-folded text would hold the case-folded filter, but without making a folded copy of the text. A
// header block may be tens of megabytes: the search looks for the units that can begin a match and
// folds only where one does.
class MessageFilter
{
  public:
    explicit MessageFilter(QStringView filter);

    bool isEmpty() const { return needle_.empty(); }
    // Whether text holds the filter; every text holds an empty filter.
    bool foundIn(QStringView text) const;

  private:
    bool isStart(char16_t unit) const;
    bool matchesAt(QStringView text, qsizetype at) const;

    std::vector<char32_t> needle_; // the filter's characters, case-folded
    // The UTF-16 units that begin a character folding to the filter's first one. None when more than fit:
    // then every unit is looked at.
    static constexpr int kMaxStarts = 8;
    std::array<char16_t, kMaxStarts> starts_{};
    int startCount_ = 0;
};
