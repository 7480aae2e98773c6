#pragma once
// The students of the base: identity lookups, ages, contribution and address
// tests, and the record of a new student.

#include "model/ParametresOB_Configuration.h"
#include "model/TableCP_FichierExterne.h"
#include "model/TableCP_O365.h"
#include "model/TableOB_Assurance.h"
#include "model/TableOB_Civilite.h"
#include "model/TableOB_CopieUtilisateur.h"
#include "model/TableOB_Eleve.decl.h"
#include "model/TableOB_EtablissementExt.h"
#include "model/TableOB_Lieu.h"
#include "model/TableOB_ModaliteAdmission.h"
#include "model/TableOB_MotifCotisation.h"
#include "model/TableOB_Mutuelle.h"
#include "model/TableOB_Province.h"
#include "model/TableOB_SubventionHoraire.h"
#include "model/Type_Adresse.h"
#include "model/Type_RessourceEx.h"

#include <functional>

class TXiEleve : public TXiEleve_Base
{
    CV_CLASSE(TXiEleve, TXiEleve_Base)

    using TXiEleve_Base::TXiEleve_Base;

    // The clock the ages are judged by; none: the system's.
    void SetHorloge(std::function<TDateTime()> AHorloge) { FHorloge = std::move(AHorloge); }

    // 0 for an empty text.
    Cardinal NumeroParIdentifiant(const QString& AIdentifiant) const;
    static TypeRessourceEx GetRessourceEx(Cardinal ANumero) { return RessourceEx(TypeGenreRessourceEx::EleveEx, ANumero); }
    static TypeEnsembleRessourceEx EnsembleRessourcesEx(const TCardinalDynArray& ANumeros);

    // Whether the student has had (or has not yet had) his 18th birthday
    // today; both false without a birth date; EExceptionArticleInexistant
    // for a missing student. A birthday on 29 February comes on 1 March in
    // other years.
    bool EstMajeur(Cardinal ANumero) const;
    bool EstMineur(Cardinal ANumero) const;

    // False as soon as an existing student of the list answered other than
    // TC_Non.
    bool TousCotisationNon(const TCardinalDynArray& ANumeros) const;
    // Every existing student of the list has the first one's address.
    bool OntMemeAdresse(const TCardinalDynArray& ANumeros) const;

    void InitialiserEnregistrement(TypeEleve& AEleve) override;

protected:
    // Students without an order number are not in its index.
    TypeModeIndexation ModeIndexationNumeroDOrdre(const TypeEleve& AEleve) const override
    {
        return AEleve.NumeroDOrdre.isEmpty() ? TypeModeIndexation::modeNonIndexe : TypeModeIndexation::modeUnique;
    }

private:
    // 1 adult, -1 minor, 0 without birth date.
    int Majorite(Cardinal ANumero) const;

    std::function<TDateTime()> FHorloge;
};
