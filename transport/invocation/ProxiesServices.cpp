#include "transport/invocation/ProxiesServices.h"

#include "core/serialization/FormateurBinaire.h"
#include "core/serialization/ParametresSerialisation.h"

#include "core/results/ExceptionSerialisable.h"


#include <vector>

namespace {

TTraceSimple* gTraceReseau = nullptr;

QList<TClass>& ClassesGestionDonneesAnnexes()
{
    static QList<TClass> classes;
    return classes;
}

QByteArray OctetsDe(TCustomMemoryStream& AFlux)
{
    return QByteArray(static_cast<const char*>(AFlux.Memory()), qsizetype(AFlux.Size()));
}

void RemplirFlux(TMemoryStream& AFlux, const QByteArray& AOctets)
{
    if (!AOctets.isEmpty())
        AFlux.WriteBuffer(AOctets.constData(), AOctets.size());
    AFlux.SetPosition(0);
}

Ref<IBinaryFormatter> FormateurBinaire(TStream* AFlux, const Ref<IContexteSerialisation>& AContexte)
{
    Ref<IBinaryFormatter> formateur = NouveauRef<IBinaryFormatter, TBinaryFormatter>(TEncoding::UTF8(), AFlux);
    formateur->SetContexte(AContexte);
    return formateur;
}

// The parameter containers of one call, freed last first whatever happens.
class TConteneursAppel
{
public:
    TConteneursAppel(TInfoMethodeServiceInvocable* AMethode, bool ALiberer) : FMethode(AMethode), FLiberer(ALiberer)
    {
        const Integer nombre = AMethode->GetNombreParametres();
        FConteneurs.reserve(std::size_t(nombre));
        for (Integer k = 0; k < nombre; ++k)
            FConteneurs.push_back(AMethode->GetInfoParametre(k)->CreerConteneur());
    }
    ~TConteneursAppel()
    {
        for (std::size_t k = FConteneurs.size(); k > 0; --k)
            FMethode->GetInfoParametre(Integer(k - 1))->LibererConteneur(FConteneurs[k - 1], FLiberer);
    }
    TConteneursAppel(const TConteneursAppel&) = delete;
    TConteneursAppel& operator=(const TConteneursAppel&) = delete;

    TConteneurParametre* operator[](Integer AIndice) const { return FConteneurs[std::size_t(AIndice)]; }

private:
    TInfoMethodeServiceInvocable* FMethode;
    bool FLiberer;
    std::vector<TConteneurParametre*> FConteneurs;
};

} // namespace

TTraceSimple* TraceReseau()
{
    return gTraceReseau;
}

void SetTraceReseau(TTraceSimple* ATrace)
{
    gTraceReseau = ATrace;
}

// ---------------------------------------------------------------------------
// Allow-lists

TContexteSerialisationFiltre::TContexteSerialisationFiltre(const Ref<IContexteSerialisation>& AContexte,
                                                           const QList<TClass>& AClassesAutorisees)
    : FContexte(AContexte), FClasses(AClassesAutorisees)
{
}

TObject* TContexteSerialisationFiltre::GetObjet(const QString& ANom)
{
    return FContexte ? FContexte->GetObjet(ANom) : inherited::GetObjet(ANom);
}

Ref<IInterface> TContexteSerialisationFiltre::GetInterfaceNommee(const QString& ANom)
{
    return FContexte ? FContexte->GetInterfaceNommee(ANom) : inherited::GetInterfaceNommee(ANom);
}

bool TContexteSerialisationFiltre::ClasseAutorisee(TClass AClasse)
{
    for (TClass autorisee : std::as_const(FClasses))
        if (AClasse && AClasse->InheritsFrom(autorisee))
            return true;
    return false;
}

Ref<IContexteSerialisation> ContexteLectureProxies(const Ref<IContexteSerialisation>& AContexte)
{
    QList<TClass> classes{TProxyServiceInvocable::Classe(), TSerialisateurParametre::Classe(),
                          TInfoServiceInvocable::Classe(), TInfoMethodeServiceInvocable::Classe(),
                          TInfoParametreServiceInvocable::Classe()};
    classes += ClassesGestionDonneesAnnexes();
    return NouveauRef<IContexteSerialisation, TContexteSerialisationFiltre>(AContexte, classes);
}

Ref<IContexteSerialisation> ContexteLectureExceptions(const Ref<IContexteSerialisation>& AContexte)
{
    return NouveauRef<IContexteSerialisation, TContexteSerialisationFiltre>(AContexte, QList<TClass>{Exception::Classe()});
}

void AutoriserClasseGestionDonneesAnnexes(TClass AClasse)
{
    if (AClasse && !ClassesGestionDonneesAnnexes().contains(AClasse))
        ClassesGestionDonneesAnnexes().append(AClasse);
}

// ---------------------------------------------------------------------------
// TProxyServiceInvocable

TProxyServiceInvocable::TProxyServiceInvocable() = default;

TProxyServiceInvocable::TProxyServiceInvocable(const TGUID& AGuidService, Cardinal ATypesDeClient, bool AAsynchronePossible)
    : TObjetSerialisable(TLiberation::ALaDerniereReference), FGuidService(AGuidService), FTypesDeClient(ATypesDeClient), FAsynchronePossible(AAsynchronePossible)
{
}

void TProxyServiceInvocable::Serialiser(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat)
{
    inherited::Serialiser(AFormateur, AFormat);
    AFormateur->EcrireGUID(FGuidService);
    AFormateur->EcrireBooleen(TBooleenOctet(FAsynchronePossible));
}

void TProxyServiceInvocable::Deserialiser(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat)
{
    inherited::Deserialiser(AFormateur, AFormat);
    AFormateur->LireGUID(FGuidService);
    TBooleenOctet asynchrone;
    AFormateur->LireBooleen(asynchrone);
    FAsynchronePossible = bool(asynchrone);
}

void TProxyServiceInvocable::SerialiserPourTrace(IFormatter* AFormateur, TypeClasseFormatSerialisation)
{
    AFormateur->DebutEcritureStructure(QStringLiteral("Classe"));
    AFormateur->EcrireString(ClassName());
    AFormateur->FinEcritureStructure();
    AFormateur->DebutEcritureStructure(QStringLiteral("Service"));
    AFormateur->EcrireGUID(FGuidService);
    AFormateur->FinEcritureStructure();
    AFormateur->DebutEcritureStructure(QStringLiteral("AsynchronePossible"));
    AFormateur->EcrireBooleen(TBooleenOctet(FAsynchronePossible));
    AFormateur->FinEcritureStructure();
}

// ---------------------------------------------------------------------------
// TProxyGeneriqueServiceInvocable

TProxyGeneriqueServiceInvocable::TProxyGeneriqueServiceInvocable() : FFormat(TFSTout::Format()) {}

TProxyGeneriqueServiceInvocable::TProxyGeneriqueServiceInvocable(const Ref<IInfoServiceInvocable>& ADescription,
                                                                 Cardinal ATypesDeClient, bool AAsynchronePossible,
                                                                 TypeClasseFormatSerialisation AFormat)
    : TProxyServiceInvocable(ADescription ? ADescription->GetGuid() : TGUID(), ATypesDeClient, AAsynchronePossible),
      FFormat(AFormat ? AFormat : TFSTout::Format())
{
    InstallerDescription(ADescription);
}

TProxyGeneriqueServiceInvocable::~TProxyGeneriqueServiceInvocable()
{
    if (FRelais)
        Liberer(FRelais->Concentrateur());
}

IInterface* TProxyGeneriqueServiceInvocable::IdentiteRecepteur()
{
    return static_cast<IInterface*>(static_cast<IProxyServiceInvocable*>(this));
}

void TProxyGeneriqueServiceInvocable::InstallerDescription(const Ref<IInfoServiceInvocable>& ADescription)
{
    if (FRelais) {
        Liberer(FRelais->Concentrateur());
        FRelais = nullptr;
    }
    FDescription = ADescription;
    FDescriptionLocale = nullptr;
    FInterface = nullptr;
    FMotifRefus.clear();
    FLiaison = TypeLiaisonProxy::lpSansInterface;
    if (!ADescription)
        return;
    if (ADescription->GetGuid() != FGuidService) {
        // A description of another service than the one the proxy is listed
        // under would bind it to the wrong interface.
        FLiaison = TypeLiaisonProxy::lpRefuse;
        FMotifRefus = QStringLiteral("description du service %1").arg(ADescription->GetGuid().ToString());
        return;
    }
    const TypeInterfaceDistante* type = TRegistreInterfacesDistantes::Chercher(FGuidService);
    if (!type)
        return;
    Ref<IInfoServiceInvocable> locale = type->Description();
    if (!DescriptionConforme(ADescription.Get(), locale.Get(), &FMotifRefus)) {
        FLiaison = TypeLiaisonProxy::lpRefuse;
        return;
    }
    FDescriptionLocale = locale;
    FInterface = type;
    FRelais = type->CreerRelais();
    FRelais->DefinirRecepteur(this);
    FLiaison = TypeLiaisonProxy::lpLie;
}

bool TProxyGeneriqueServiceInvocable::ChercherInterface(const TGUID& iid, void** obj)
{
    *obj = nullptr;
    if (iid == IAvecInfoServiceInvocable::IID)
        return cv_detail::Repondre<IAvecInfoServiceInvocable>(static_cast<IAvecInfoServiceInvocable*>(this), obj);
    if (inherited::ChercherInterface(iid, obj))
        return true;
    return FRelais && FRelais->RepondreInterface(iid, obj);
}

void TProxyGeneriqueServiceInvocable::Serialiser(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat)
{
    inherited::Serialiser(AFormateur, AFormat);
    AFormat->Serialiser(ObjetDe(FDescription.Get()), AFormateur);
}

void TProxyGeneriqueServiceInvocable::Deserialiser(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat)
{
    inherited::Deserialiser(AFormateur, AFormat);
    Ref<IInfoServiceInvocable> description = NouveauRef<IInfoServiceInvocable, TInfoServiceInvocable>();
    AFormat->Deserialiser(ObjetDe(description.Get()), AFormateur);
    FFormat = AFormat;
    InstallerDescription(description);
}

void TProxyGeneriqueServiceInvocable::SerialiserPourTrace(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat)
{
    inherited::SerialiserPourTrace(AFormateur, AFormat);
    if (FDescription)
        AFormat->Serialiser(ObjetDe(FDescription.Get()), AFormateur);
}

bool TProxyGeneriqueServiceInvocable::SansParametreSortant()
{
    return !FDescription || FDescription->SansParametreSortant(true);
}

TInfoMethodeServiceInvocable* TProxyGeneriqueServiceInvocable::MethodeAppelable(Integer AIndice) const
{
    if (FLiaison != TypeLiaisonProxy::lpLie || !FInterface)
        throw Exception(RS_ProxiesServices::SServiceNonAppelable,
                        {FGuidService.ToString(), FMotifRefus.isEmpty() ? QStringLiteral("interface inconnue") : FMotifRefus});
    // The index comes from the peer: only the operations both sides know.
    if (AIndice < 3 || AIndice >= FDescription->GetNombreMethodes() || AIndice >= FInterface->NombreOperations)
        throw Exception(RS_ProxiesServices::SIndiceMethodeIncorrect, {AIndice, FGuidService.ToString()});
    return FDescription->GetMethode(AIndice);
}

QByteArray TProxyGeneriqueServiceInvocable::ExecuterRequete(Integer AIndiceMethode, const Ref<IContexteSerialisation>& AContexte,
                                                            const QByteArray& AParametres)
{
    TInfoMethodeServiceInvocable* methode = MethodeAppelable(AIndiceMethode);
    const Ref<IInterface> implementation = FImplementation;
    if (!implementation)
        throw Exception(RS_ProxiesServices::SSansImplementation, {FGuidService.ToString()});
    const Integer nombre = methode->GetNombreParametres();
    std::vector<void*> cadre(std::size_t(std::max<Integer>(methode->NombreEmplacementsCadre(), 1)), nullptr);
    TConteneursAppel conteneurs(methode, true);
    for (Integer k = 0; k < nombre; ++k)
        methode->GetInfoParametre(k)->SetAdresseValeur(cadre.data(), conteneurs[k]->FAdresseValeur);

    TMemoryStream entree;
    RemplirFlux(entree, AParametres);
    {
        Ref<IBinaryFormatter> f = FormateurBinaire(&entree, AContexte);
        for (Integer k = 0; k < nombre; ++k) {
            TInfoParametreServiceInvocable* info = methode->GetInfoParametre(k);
            if (info->Modes.Contient(TypeModeParametre::mpEntrant))
                info->DeserialiserValeur(conteneurs[k], f.Get(), FFormat, false);
        }
    }

    FInterface->Executer(implementation.Get(), AIndiceMethode, cadre.data());

    TMemoryStream sortie;
    {
        Ref<IBinaryFormatter> g = FormateurBinaire(&sortie, AContexte);
        for (Integer k = nombre - 1; k >= 0; --k) {
            TInfoParametreServiceInvocable* info = methode->GetInfoParametre(k);
            if (info->Modes.Contient(TypeModeParametre::mpSortant))
                info->SerialiserValeur(conteneurs[k], g.Get(), FFormat, info->EstEntrantSortant());
        }
    }
    return OctetsDe(sortie);
}

void TProxyGeneriqueServiceInvocable::RecevoirAppel(Integer AIndice, TypeCadreAppel ACadre)
{
    InvoquerADistance(AIndice, ACadre);
}

void TProxyGeneriqueServiceInvocable::InvoquerADistance(Integer AIndice, TypeCadreAppel ACadre)
{
    // The peer's description says which special authorisations a call
    // needs; the frame is read through this program's own.
    TInfoMethodeServiceInvocable* recue = FDescription->GetMethode(AIndice);
    TInfoMethodeServiceInvocable* methode = FDescriptionLocale ? FDescriptionLocale->GetMethode(AIndice) : recue;
    const Ref<IInvocateurService> invocateur = FInvocateur;
    if (!invocateur)
        throw Exception(RS_ProxiesServices::SServiceNonAppelable, {FGuidService.ToString(), QStringLiteral("sans invocateur")});
    const Ref<IContexteSerialisation> contexte = invocateur->GetContexteSerialisation();
    const Integer nombre = methode->GetNombreParametres();
    TConteneursAppel conteneurs(methode, false);

    QByteArray parametres;
    {
        TMemoryStream requete;
        Ref<IBinaryFormatter> f = FormateurBinaire(&requete, contexte);
        for (Integer k = 0; k < nombre; ++k) {
            TInfoParametreServiceInvocable* info = methode->GetInfoParametre(k);
            if (!info->Modes.Contient(TypeModeParametre::mpEntrant))
                continue;
            info->Serialisateur->AvantEcriture(ACadre, methode->TaillePile, conteneurs[k]);
            info->CopierValeur(info->GetAdresseValeur(ACadre), conteneurs[k]->FAdresseValeur, false);
            info->SerialiserValeur(conteneurs[k], f.Get(), FFormat, false);
        }
        parametres = OctetsDe(requete);
    }

    const QByteArray reponse =
        invocateur->Invoquer(FGuidService, AIndice, parametres, Cardinal(recue->AutorisationsSpeciales), FAsynchronePossible);
    if (FAsynchronePossible && reponse.isEmpty())
        return; // a one-way call brings nothing back

    TMemoryStream flux;
    RemplirFlux(flux, reponse);
    Ref<IBinaryFormatter> g = FormateurBinaire(&flux, FContexteLecture ? FContexteLecture : contexte);
    for (Integer k = nombre - 1; k >= 0; --k) {
        TInfoParametreServiceInvocable* info = methode->GetInfoParametre(k);
        if (!info->Modes.Contient(TypeModeParametre::mpSortant))
            continue;
        info->DeserialiserValeur(conteneurs[k], g.Get(), FFormat, info->EstEntrantSortant());
        info->CopierValeur(conteneurs[k]->FAdresseValeur, info->GetAdresseValeur(ACadre), false);
        info->Serialisateur->ApresLecture(ACadre, methode->TaillePile, conteneurs[k]);
    }
}

// ---------------------------------------------------------------------------
// Services

TServiceInvocable::TServiceInvocable(TListeProxiesServicesInvocables* AListeProxies, TLiberation ALiberation)
    : TObjetInterfacable(ALiberation), FListeProxies(AListeProxies)
{
}

void TServiceInvocable::AfterConstruction()
{
    inherited::AfterConstruction();
    DeclarerEtPublier();
}

void TServiceInvocable::PublierProxy(const Ref<IProxyServiceInvocable>& AProxy)
{
    AProxy->SetImplementation(Ref<IInterface>(static_cast<IInterface*>(static_cast<TObjetInterfacable*>(this))));
    FListeProxies->AjouterProxy(AProxy);
}

Ref<IInfoServiceInvocable> DescriptionServiceGestionProxies()
{
    Ref<IInfoServiceInvocable> description = CreerInfoServiceInvocable<IServiceGestionProxies>();
    description->GetMethodeDeNom(QStringLiteral("RecupererProxies"))->AutorisationsSpeciales = Integer(AUTORISATIONS_RECUPERER_PROXIES);
    return description;
}

TServiceGestionProxies::TServiceGestionProxies(TListeProxiesServicesInvocables* AListeProxies,
                                               TGestionnaireInvocateursMultiplesCS* AGestionMulti,
                                               TypeClasseFormatSerialisation AFormat)
    : TServiceInvocable(AListeProxies), FGestionMulti(AGestionMulti), FFormat(AFormat)
{
}

void TServiceGestionProxies::DeclarerEtPublier()
{
    PublierProxy(NouveauRef<IProxyServiceInvocable, TProxyGeneriqueServiceInvocable>(DescriptionServiceGestionProxies(),
                                                                                    TYPES_CLIENT_GESTION_PROXIES, false, FFormat));
}

void TServiceGestionProxies::RecupererProxies(Cardinal ATypeDeClient, Sortie<TypeTableauProxies> ATableauProxies,
                                              Sortie<Ref<IGestionDonneesAnnexes>> AGestion,
                                              Sortie<TypeTableauProxies> ATableauProxiesNotif)
{
    ATableauProxies = ListeProxies()->TableauProxies(ATypeDeClient);
    AGestion = ListeProxies()->GestionDonneesAnnexes();
    ATableauProxiesNotif = FGestionMulti ? FGestionMulti->TableauProxies(ATypeDeClient) : TypeTableauProxies();
}

QList<Ref<IProxyServiceInvocable>> RecupererProxiesDistants(TListeProxiesServicesInvocables* AListe,
                                                            const Ref<IInvocateurService>& AInvocateur,
                                                            TGestionnaireInvocateursMultiplesCS* AGestionMulti,
                                                            TypeClasseFormatSerialisation AFormat)
{
    auto* gestion = Nouveau<TProxyGeneriqueServiceInvocable>(DescriptionServiceGestionProxies(), TYPES_CLIENT_GESTION_PROXIES,
                                                             false, AFormat);
    Ref<IProxyServiceInvocable> proxy(gestion);
    proxy->SetInvocateur(AInvocateur);
    gestion->SetContexteLecture(ContexteLectureProxies(AInvocateur->GetContexteSerialisation()));
    const Ref<IServiceGestionProxies> service = Supports<IServiceGestionProxies>(proxy);
    if (!service)
        throw EIntfCastError();

    TypeTableauProxies proxies;
    TypeTableauProxies notifications;
    Ref<IGestionDonneesAnnexes> gestionDonnees;
    service->RecupererProxies(AInvocateur->GetTypeDeClient(), Sortie<TypeTableauProxies>(proxies),
                              Sortie<Ref<IGestionDonneesAnnexes>>(gestionDonnees), Sortie<TypeTableauProxies>(notifications));

    QList<Ref<IProxyServiceInvocable>> refuses;
    auto accepter = [&](const Ref<IProxyServiceInvocable>& AProxy) {
        if (!AProxy)
            return false;
        auto* generique = dynamic_cast<TProxyGeneriqueServiceInvocable*>(ObjetDe(AProxy.Get()));
        if (generique && generique->Liaison() == TypeLiaisonProxy::lpRefuse) {
            TTraceSimple::Tracer(TraceReseau(),
                                 QStringLiteral("Proxy refusé %1 : %2").arg(AProxy->GetGuidService().ToString(), generique->MotifRefus()),
                                 1);
            refuses.append(AProxy);
            return false;
        }
        return true;
    };
    for (const Ref<IProxyServiceInvocable>& p : std::as_const(proxies)) {
        if (!accepter(p))
            continue;
        p->SetInvocateur(AInvocateur);
        AListe->AjouterProxy(p);
    }
    if (AGestionMulti)
        for (const Ref<IProxyServiceInvocable>& p : std::as_const(notifications))
            if (accepter(p))
                AGestionMulti->AjouterProxy(p, TypeAssocProxyInvocateurMultiple::apiProxyDelencheInvocateur);
    AInvocateur->SetGestionDonneesAnnexes(gestionDonnees);
    return refuses;
}
