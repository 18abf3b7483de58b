/*
 * Provinces hold their cities and cities hold their counties by value, so GetCity and GetCounty
 * step down one level at a time, giving null for an unknown id.
 */
#pragma once

// The places that a postal address is chosen from.

#include <map>
#include <string>

#include "GavoUtil/FindIn.h"

struct CAddrCounty {
    int pid = 0;
    int city = 0;
    std::string name;
};

struct CAddrCity {
    int pid = 0;
    int province = 0;
    std::string name;
    std::map<int, CAddrCounty> counties;

    const CAddrCounty* GetCounty(int id) const { return FindIn(counties, id); }
};

struct CAddrProv {
    int pid = 0;
    std::string name;
    std::map<int, CAddrCity> cities;

    const CAddrCity* GetCity(int id) const { return FindIn(cities, id); }
};
