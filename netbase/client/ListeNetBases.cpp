#include "netbase/client/ListeNetBases.h"

#include <QDir>
#include <QFileInfo>

namespace {

bool SessionOuverte(TNetBase* ANetBase)
{
    auto* trans = dynamic_cast<TNetBaseTrans*>(ANetBase);
    TNetSessionDeTravail* s = trans ? trans->SessionDeTravail() : nullptr;
    return s && s->EstOuverte();
}

TListeNetBases* Objet(const Ref<IListeNetBases>& AListe)
{
    return dynamic_cast<TListeNetBases*>(AListe.Get());
}

} // namespace

// --- TPublisherListeBases ------------------------------------------------------

TStringDynArray TPublisherListeBases::EvenementListeBases(TypeEvenementListeBase AEvt)
{
    return {NomValeur(AEvt)};
}

void TPublisherListeBases::NotifierEvenementListeBases(TypeEvenementListeBase AEvt, TypeEntreeNetBase* AArg)
{
    Notifier(EvenementListeBases(AEvt), AArg);
}

bool TPublisherListeBases::QuelEvenementListeBases(const QString& AMorceauEvt, TypeEvenementListeBase& AEvt)
{
    for (TypeEvenementListeBase e : {TypeEvenementListeBase::ELB_AjoutCreation, TypeEvenementListeBase::ELB_AjoutManuel,
                                     TypeEvenementListeBase::ELB_Suppression})
        if (NomValeur(e) == AMorceauEvt) {
            AEvt = e;
            return true;
        }
    return false;
}

// --- TListeNetBases ------------------------------------------------------------

TListeNetBases::TListeNetBases(const Ref<IInstanciateurBase>& AInstanciateur, const Ref<IMajGlobalesTablesXi>& AMajGlobales)
    : TObjetInterfacableExtensible(TLiberation::ALaDerniereReference),
      FInstanciateur(AInstanciateur),
      FPublisher(std::make_unique<TPublisherListeBases>()),
      FMajGlobales(AMajGlobales)
{
}

TListeNetBases::~TListeNetBases()
{
    Vider();
}

TNetBase* TListeNetBases::NetBasePubliee()
{
    return FInstanciateur ? FInstanciateur->NetBasePubliee() : nullptr;
}

TNetBase* TListeNetBases::CreerNetBase(Integer ARang, const Ref<IInstanciateurBase>& AInstanciateur)
{
    if (ARang < 0)
        return nullptr;
    while (FEntrees.size() < ARang + 1)
        FEntrees.append(new TypeEntreeNetBase);
    TypeEntreeNetBase* entree = FEntrees.at(ARang);
    const Ref<IInstanciateurBase>& instanciateur = AInstanciateur ? AInstanciateur : FInstanciateur;
    instanciateur->Instancier(ARang, entree->BaseXi, entree->NetBase);
    if (FMajGlobales)
        FMajGlobales->MettreAJour(ARang, entree->BaseXi);
    FPublisher->NotifierEvenementListeBases(TypeEvenementListeBase::ELB_AjoutCreation, entree);
    return entree->NetBase;
}

TNetBase* TListeNetBases::NetBase(Integer ARang) const
{
    return ARang >= 0 && ARang < FEntrees.size() ? FEntrees.at(ARang)->NetBase : nullptr;
}

TBaseXi* TListeNetBases::BaseXi(Integer ARang) const
{
    return ARang >= 0 && ARang < FEntrees.size() ? FEntrees.at(ARang)->BaseXi : nullptr;
}

void TListeNetBases::SupprimerNetBase(Integer ARang)
{
    if (!ExisteNetBase(ARang))
        return;
    TypeEntreeNetBase* entree = FEntrees.at(ARang);
    if (FMajGlobales)
        FMajGlobales->MettreAJour(ARang, nullptr);
    FPublisher->NotifierEvenementListeBases(TypeEvenementListeBase::ELB_Suppression, entree);
    TNetBase* net = std::exchange(entree->NetBase, nullptr);
    Liberer(net);
    TBaseXi* base = std::exchange(entree->BaseXi, nullptr);
    Liberer(base);
}

Integer TListeNetBases::RangNetBase(const TNetBase* ANetBase) const
{
    if (!ANetBase)
        return -1;
    for (qsizetype i = 0; i < FEntrees.size(); ++i)
        if (FEntrees.at(i)->NetBase == ANetBase)
            return Integer(i);
    return -1;
}

bool TListeNetBases::NetBaseLue(Integer ARang) const
{
    TNetBase* n = NetBase(ARang);
    return n && n->EstChargee();
}

bool TListeNetBases::SessionTravailOuverte(Integer ARang) const
{
    TNetBase* n = NetBase(ARang);
    return n && SessionOuverte(n);
}

QString TListeNetBases::NomFichierNetBase(Integer ARang) const
{
    return NetBaseLue(ARang) ? QFileInfo(NetBase(ARang)->NomFichier()).fileName() : QString();
}

QString TListeNetBases::NomNetBase(Integer ARang) const
{
    return NetBaseLue(ARang) ? NetBase(ARang)->NomBase() : QString();
}

QString TListeNetBases::RepertoireNetBase(Integer ARang) const
{
    if (!NetBaseLue(ARang))
        return {};
    const QString dossier = QFileInfo(NetBase(ARang)->NomFichier()).path();
    return dossier.endsWith(u'/') ? dossier : dossier + u'/';
}

Integer TListeNetBases::PremierRangLibre(Integer ARangExclu) const
{
    for (qsizetype i = 0; i < FEntrees.size(); ++i)
        if (i != ARangExclu && !FEntrees.at(i)->NetBase)
            return Integer(i);
    const Integer n = Integer(FEntrees.size());
    return n == ARangExclu ? n + 1 : n;
}

void TListeNetBases::Vider()
{
    for (TypeEntreeNetBase* e : std::as_const(FEntrees)) {
        TNetBase* net = std::exchange(e->NetBase, nullptr);
        Liberer(net);
        TBaseXi* base = std::exchange(e->BaseXi, nullptr);
        Liberer(base);
        delete e;
    }
    FEntrees.clear();
}

// --- TAbonneurEvenementListeNetBase --------------------------------------------

TAbonneurEvenementListeNetBase::TAbonneurEvenementListeNetBase(Integer ARangBase, const TEvenementNetBase& AFctEvenementNetBase,
                                                               const TSessionDeTravailChangeEvent& AFctSessionTravail)
    : FRangBase(ARangBase), FFctEvenementNetBase(AFctEvenementNetBase), FFctSessionTravail(AFctSessionTravail), FListe(GetListeNetBases())
{
    Objet(FListe)->PublisherListeBases()->AbonnerATout(TypeCallbackNotification::De<&TAbonneurEvenementListeNetBase::SurEvenement>(this));
}

TAbonneurEvenementListeNetBase::~TAbonneurEvenementListeNetBase()
{
    Objet(FListe)->PublisherListeBases()->Desabonner(TypeCallbackNotification::De<&TAbonneurEvenementListeNetBase::SurEvenement>(this), {});
}

void TAbonneurEvenementListeNetBase::SurEvenement(TPublisher*, const TStringDynArray& AEvenement, void* AArg)
{
    auto* entree = static_cast<TypeEntreeNetBase*>(AArg);
    TypeEvenementListeBase evt;
    if (!entree || !entree->NetBase || AEvenement.isEmpty() || !TPublisherListeBases::QuelEvenementListeBases(AEvenement.first(), evt))
        return;
    TNetBase* net = entree->NetBase;
    if (FRangBase != -1 && net->GetRang() != FRangBase)
        return;
    auto* trans = dynamic_cast<TNetBaseTrans*>(net);
    TGestionnaireInvocateursMultiples* g = trans ? trans->GestionnaireEvenements() : nullptr;
    if (evt == TypeEvenementListeBase::ELB_Suppression) {
        if (FFctSessionTravail && g)
            g->GetInvocateur<TSessionDeTravailChangeEvent>()->Desabonner(FFctSessionTravail);
        return;
    }
    if (FFctEvenementNetBase)
        net->AbonnerEvenements(FFctEvenementNetBase);
    if (FFctSessionTravail && g)
        g->GetInvocateur<TSessionDeTravailChangeEvent>()->Abonner(FFctSessionTravail);
}

// --- Functions -----------------------------------------------------------------

TListeNetBases* ListeNetBases()
{
    TListeNetBases* l = Objet(GetListeNetBases());
    if (!l)
        throw Exception(Format(RS_DictionnaireExtensions::SExtensionNonRecensee.Texte(), {QStringLiteral("IListeNetBases")}));
    return l;
}

bool TryListeNetBases(TListeNetBases*& AListe)
{
    Ref<IListeNetBases> l;
    AListe = TryGetListeNetBases(l) ? Objet(l) : nullptr;
    return AListe != nullptr;
}

TNetBase* NetBaseDeRang(Integer ARang) { return ListeNetBases()->NetBase(ARang); }
TBaseXi* BaseXiDeRang(Integer ARang) { return ListeNetBases()->BaseXi(ARang); }
void SupprimerNetBaseDeRang(Integer ARang) { ListeNetBases()->SupprimerNetBase(ARang); }

bool NetBaseChargee(Integer ARang)
{
    TListeNetBases* l = nullptr;
    return TryListeNetBases(l) && l->ExisteNetBase(ARang);
}

bool NetBaseLueDeRang(Integer ARang)
{
    TListeNetBases* l = nullptr;
    return TryListeNetBases(l) && l->NetBaseLue(ARang);
}

bool SessionTravailOuverteDeRang(Integer ARang) { return ListeNetBases()->SessionTravailOuverte(ARang); }
QString NomFichierNetBaseDeRang(Integer ARang) { return ListeNetBases()->NomFichierNetBase(ARang); }
QString RepertoireNetBaseDeRang(Integer ARang) { return ListeNetBases()->RepertoireNetBase(ARang); }
Integer PremierRangLibreNetBase() { return ListeNetBases()->PremierRangLibre(-1); }

QString CheminNetBaseDeRang(Integer ARang)
{
    return NetBaseChargee(ARang) ? NetBaseDeRang(ARang)->NomFichier() : QString();
}

QString NomFichierDeRang(Integer ARang)
{
    return NetBaseChargee(ARang) ? QFileInfo(NetBaseDeRang(ARang)->NomFichier()).fileName() : QString();
}

QString NomFichierSansExtensionDeRang(Integer ARang)
{
    return NetBaseChargee(ARang) ? QFileInfo(NetBaseDeRang(ARang)->NomFichier()).completeBaseName() : QString();
}

bool NetBaseEnSessionDeRang(Integer ARang)
{
    return NetBaseChargee(ARang) && SessionOuverte(NetBaseDeRang(ARang));
}
