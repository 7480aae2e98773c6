#pragma once
// The resources travel in one record whatever their kind; what is read and
// written depends on it. A teacher carries identity, address, telephones,
// civil-service data and hour quotas; a room its capacity, site and booking
// rights; the other kinds a calendar, a colour and ECTS settings, a class
// also its curriculum, report templates and average methods. Each article
// read starts from its kind's defaults. Missing statute, authorisation,
// site, calendar and ECTS template take their tables' defaults.

#include "model/nettables/NetTableOB_Ressource.decl.h"

// The resources' initial-articles manager: a new base starts without
// resources.
class TGestionnaireArticlesInitiauxRessource : public TGestionnaireArticlesInitiauxOB
{
    CV_CLASSE(TGestionnaireArticlesInitiauxRessource, TGestionnaireArticlesInitiauxOB)

public:
    using TGestionnaireArticlesInitiauxOB::TGestionnaireArticlesInitiauxOB;
};

// Bases before 14.0.0 had no ECTS recap templates: once the headings are
// read, the templates' initial-articles manager adds the default ones.
class TCreationMaquettesParDefautRecapECTS : public TObjetInterfacable, public virtual IConvertisseurPostTable
{
    CV_CLASSE(TCreationMaquettesParDefautRecapECTS, TObjetInterfacable)
    CV_INTERFACES(TCreationMaquettesParDefautRecapECTS, IConvertisseurPostTable)

public:
    static constexpr const char16_t* Nom = u"C_Cvt_CreationMaquettesParDefautRecapECTSAvant14_0_0";

    // Owned by the converters' dictionary.
    explicit TCreationMaquettesParDefautRecapECTS(TBaseXi* ABaseXi)
        : TObjetInterfacable(TLiberation::ParLeProprietaire), FBaseXi(ABaseXi)
    {
    }
    Ref<IResultat> Executer(TClass AXiClasse) override;

private:
    TBaseXi* FBaseXi;
};

TObject* CreerCreationMaquettesParDefautRecapECTS(TNetBase* ANetBase);

// The values of a new resource of the kind that reading does not set from
// the record: cleared, then the kind, published, the grey colour, and the
// tables' defaults (a class's calendar, templates and ECTS settings, a
// room's single room, site and booking, a teacher's authorisation).
void ValeursParDefautRessource(TBaseXi* ABaseXi, TypeGenreRessource AGenre, TypeRessource& ARessource);

// A mobile number rebuilt through the telephone's setters: digits only,
// the last twelve of a longer number.
TypeTelephone TelephoneReconstruit(const TypeTelephone& ATelephone);

class TNetRessource : public TNetRessource_Base
{
    CV_CLASSE(TNetRessource, TNetRessource_Base)

public:
    using TNetRessource_Base::TNetRessource_Base;

protected:
    void CompleterNetEnArticle(Ref<IResultat>& AResultat, const TypeNetRessource& ANet, TypeRessource& AArticle,
                               bool AModification) override;
    void CompleterArticleEnNet(Ref<IResultat>& AResultat, const TypeRessource& AArticle, TypeNetRessource& ANet, bool AEcriture,
                               Cardinal ANumeroArticle) override;
};

class TNetRessourceAvant15 : public TNetRessourceAvant15_Base
{
    CV_CLASSE(TNetRessourceAvant15, TNetRessourceAvant15_Base)

public:
    using TNetRessourceAvant15_Base::TNetRessourceAvant15_Base;

protected:
    void CompleterNetEnArticle(Ref<IResultat>& AResultat, const TypeNetRessourceAvant15& ANet, TypeRessource& AArticle,
                               bool AModification) override;
};

class TNetRessourceAvant14 : public TNetRessourceAvant14_Base
{
    CV_CLASSE(TNetRessourceAvant14, TNetRessourceAvant14_Base)

public:
    using TNetRessourceAvant14_Base::TNetRessourceAvant14_Base;

protected:
    void CompleterNetEnArticle(Ref<IResultat>& AResultat, const TypeNetRessourceAvant14& ANet, TypeRessource& AArticle,
                               bool AModification) override;
};

class TNetRessourceAvant13 : public TNetRessourceAvant13_Base
{
    CV_CLASSE(TNetRessourceAvant13, TNetRessourceAvant13_Base)

public:
    using TNetRessourceAvant13_Base::TNetRessourceAvant13_Base;

protected:
    void CompleterNetEnArticle(Ref<IResultat>& AResultat, const TypeNetRessourceAvant13& ANet, TypeRessource& AArticle,
                               bool AModification) override;
};
