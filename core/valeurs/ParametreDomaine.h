#pragma once
// The typed named parameter that carries one week domain, wherever a
// parameter list or an option set holds a set of weeks. On the wire: its
// name, its LibererValeur flag, then the domain's 64-bit word.

#include "core/valeurs/ParametresTypes.h"

#include "core/calendar/Type_Domaine.h"

CV_INTERFACE_PARAMETRE(IParametreDomaine, TypeDomaine, "{742F9B42-144F-47D7-BAAB-1C2BE4046756}")

// The domain's method table as the parameter family reads it.
class TMethodesParametreDomaine : public TMethodesDomaine_
{
public:
    using TypeValeur = TypeDomaine;
};

// A new one holds the empty domain. Assigning from a parameter of another
// kind raises EIntfCastError.
class TParametreDomaine : public TParametreModele<IParametreDomaine, TMethodesParametreDomaine>
{
    CV_CLASSE(TParametreDomaine, TCustomParametre)
    TParametreDomaine() = default;
};

// Declares the class (so that a stream can rebuild it) and the interface
// "IParametreDomaine"; once, whatever the number of calls.
void InitialiserUnite_ParametreDomaine();
