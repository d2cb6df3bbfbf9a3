#pragma once

// The pages of a printout that reach the output, numbered from 1: first to last, both included.
struct PageRange {
    int first = 1;
    int last = 1 << 30; // every page

    // The range as a print dialog reports it: from and to, where 0 to 0 stands for every page.
    static PageRange fromDialog(int from, int to);

    bool contains(int page) const { return page >= first && page <= last; }
};
