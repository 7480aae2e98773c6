#pragma once
// After a base written before 2018.0.0 is read, every hourly cost is
// rounded to the hundredth; a cost whose rounded rate another cost already
// has merges into that one: its resources point to the survivor and it goes.

#include "model/nettables/NetTableOB_CoutHoraire.decl.h"

class TArrondirCoutHoraireAvant2018_0_0 : public TObjetInterfacable, public virtual IConvertisseurPostLecture
{
    CV_CLASSE(TArrondirCoutHoraireAvant2018_0_0, TObjetInterfacable)
    CV_INTERFACES(TArrondirCoutHoraireAvant2018_0_0, IConvertisseurPostLecture)

public:
    static constexpr const char16_t* Nom = u"C_Cvt_ArrondirCoutHoraireAvant2018_0_0";

    // Owned by the converters' dictionary.
    explicit TArrondirCoutHoraireAvant2018_0_0(TBaseXi* ABaseXi) : TObjetInterfacable(TLiberation::ParLeProprietaire), FBaseXi(ABaseXi) {}
    // Reports nothing.
    Ref<IResultat> Executer() override;

private:
    TBaseXi* FBaseXi;
};

TObject* CreerArrondiCoutHoraire(TNetBase* ANetBase);

// The rate rounded to the hundredth, ties to even (12.345 gives 12.34 or
// 12.35 as its binary value lies).
double ArrondiCoutHoraire(double AValeur);
