// The word-processor document checks.

#include "checkers/word_checks.h"
#include "checkers/families.h"

namespace {

int CheckWord2021(CString) { return ShowNoAutomaticScoring(); }
int CheckWord2022(CString) { return ShowNoAutomaticScoring(); }
int CheckWord2023(CString) { return ShowNoAutomaticScoring(); }
int CheckWord2024(CString) { return ShowNoAutomaticScoring(); }

constexpr CheckerEntry kCheckers[] = {
    { 2001, CheckWord2001 },
    { 2002, CheckWord2002 },
    { 2003, CheckWord2003 },
    { 2004, CheckWord2004 },
    { 2005, CheckWord2005 },
    { 2006, CheckWord2006 },
    { 2007, CheckWord2007 },
    { 2008, CheckWord2008 },
    { 2009, CheckWord2009 },
    { 2010, CheckWord2010 },
    { 2011, CheckWord2011 },
    { 2012, CheckWord2012 },
    { 2013, CheckWord2013 },
    { 2014, CheckWord2014 },
    { 2015, CheckWord2015 },
    { 2016, CheckWord2016 },
    { 2017, CheckWord2017 },
    { 2018, CheckWord2018 },
    { 2019, CheckWord2019 },
    { 2020, CheckWord2020 },
    { 2021, CheckWord2021 },
    { 2022, CheckWord2022 },
    { 2023, CheckWord2023 },
    { 2024, CheckWord2024 },
};

} // namespace

std::span<const CheckerEntry> WordCheckers() { return kCheckers; }
