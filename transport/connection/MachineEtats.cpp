#include "transport/connection/MachineEtats.h"

namespace {

const char16_t* const cNomsTrace[] = {u"SuspendreConnexion",
                                      u"RechercheSuspendue",
                                      u"Deconnecte",
                                      u"EnRecherche",
                                      u"EnCoursDeConnexion",
                                      u"Connecte",
                                      u"ConnexionPrete",
                                      u"Delogue",
                                      u"EnCoursDeSaisieDuLogin",
                                      u"LoginSaisi",
                                      u"ALoguer",
                                      u"EnCoursDeLogin",
                                      u"LoginAccepte",
                                      u"Logue",
                                      u"ADeloguer",
                                      u"EnCoursDeDelogin",
                                      u"EnCoursDeChargementBase",
                                      u"BaseChargee",
                                      u"EnEdition"};

} // namespace

QString NomTraceEtat(TypeEtatConnexionClients AEtat)
{
    const auto indice = std::size_t(AEtat);
    if (indice >= std::size(cNomsTrace))
        return QStringLiteral("? ? ? ? ? ? ?");
    return QString::fromUtf16(cNomsTrace[indice]);
}

QString NomTraceEtats(const TypeSuiteEtatsConnexionClients& AEtats)
{
    QStringList noms;
    for (TypeEtatConnexionClients etat : AEtats)
        noms.append(NomTraceEtat(etat));
    return noms.join(QStringLiteral(" - "));
}

bool EstEtatRemplacant(TypeEtatConnexionClients AEtat)
{
    using E = TypeEtatConnexionClients;
    return AEtat == E::ECC_SuspendreConnexion || AEtat == E::ECC_Deconnecte || AEtat == E::ECC_ADeloguer;
}

bool EstEtatLogue(TypeEtatConnexionClients AEtat)
{
    using E = TypeEtatConnexionClients;
    return AEtat == E::ECC_LoginAccepte || AEtat == E::ECC_Logue || AEtat == E::ECC_ADeloguer || AEtat == E::ECC_EnCoursDeChargementBase ||
        AEtat == E::ECC_BaseChargee || AEtat == E::ECC_EnEdition;
}

bool EstEtatScrute(TypeEtatConnexionClients AEtat)
{
    using E = TypeEtatConnexionClients;
    return AEtat == E::ECC_EnRecherche || AEtat == E::ECC_EnCoursDeSaisieDuLogin || AEtat == E::ECC_EnEdition;
}

TMachineEtatsSimpleClients::TMachineEtatsSimpleClients(Byte AGenreMachine, const TypeCollaborateursMachine& ACollaborateurs)
    : TObjetInterfacable(TLiberation::ALaDerniereReference), FGenreMachine(AGenreMachine), FCollab(ACollaborateurs),
      FAbonnes(TInvocateurMultiple::CreerPourType<Ref<IAbonneChangementEtatMachineAEtatsSimpleClients>>())
{
    const QString fichier =
        FCollab.DossierApplication.isEmpty() ? QString() : FCollab.DossierApplication + QStringLiteral("/Debug/Etats.traces");
    FTrace = new TTraceSimple(QStringLiteral("EtatsClient"), fichier, true, 2, false);
    if (!fichier.isEmpty())
        FTrace->ActiverSelonRegistre();
    Tracer(QStringLiteral("Traces des changements d'état :"));
}

TMachineEtatsSimpleClients::~TMachineEtatsSimpleClients()
{
    try {
        FAbonnes->Invocateur()->SurStopperMachineAEtat();
    } catch (...) {
        // A subscriber's failure does not stop the destruction.
    }
    FSuite.clear();
    delete FTrace;
}

void TMachineEtatsSimpleClients::Tracer(const QString& ATexte)
{
    FTrace->Tracer(ATexte, 1);
}

void TMachineEtatsSimpleClients::SuspendreConnexion()
{
    if (FEtat == TypeEtatConnexionClients::ECC_SuspendreConnexion || FEtat == TypeEtatConnexionClients::ECC_ConnexionSuspendue)
        return;
    Demander(TypeEtatConnexionClients::ECC_SuspendreConnexion);
}

void TMachineEtatsSimpleClients::Deconnecter()
{
    if (FEtat == TypeEtatConnexionClients::ECC_Deconnecte)
        return;
    Demander(TypeEtatConnexionClients::ECC_Deconnecte);
}

void TMachineEtatsSimpleClients::Demander(TypeEtatConnexionClients AEtat)
{
    if (FSuite.isEmpty() ? AEtat == FEtat : AEtat == FSuite.last())
        return;
    Tracer(QStringLiteral("Demande de passage à %1").arg(NomTraceEtat(AEtat)));
    const bool accepte = FSuite.isEmpty() || !EstEtatRemplacant(FSuite.first()) ||
        AEtat == TypeEtatConnexionClients::ECC_SuspendreConnexion;
    if (accepte) {
        if (EstEtatRemplacant(AEtat))
            FSuite = {AEtat};
        else
            FSuite.append(AEtat);
    }
    Tracer(QStringLiteral("Liste des états transitoires : %1").arg(NomTraceEtats(FSuite)));
    FAbonnes->Invocateur()->SurChangementEtat(FEtat, AEtat);
}

bool TMachineEtatsSimpleClients::Etape()
{
    if (FSuite.isEmpty())
        return false;
    Tracer(QStringLiteral("Passage de %1 à %2").arg(NomTraceEtat(FEtat), NomTraceEtat(FSuite.first())));
    FEtat = FSuite.takeFirst();
    Tracer(QStringLiteral("Liste des états transitoires : %1").arg(NomTraceEtats(FSuite)));
    SurEntreeEtat();
    return true;
}

void TMachineEtatsSimpleClientsDonnees::Rechercher()
{
    FEnReconnexion = false;
    TMachineEtatsSimpleClients::Rechercher();
}

void TMachineEtatsSimpleClientsDonnees::SaisirLogin(TypeGenreBaseDemandee AGenreBaseDemandee, const QString& ANomBase,
                                                    TypeStatutConnexion AStatutDemande)
{
    if (const Ref<IInformationsMachineAEtats>& informations = Collaborateurs().Informations) {
        informations->SetGenreBaseDemandee(Byte(AGenreBaseDemandee));
        informations->SetNomBase(ANomBase);
        const Ref<IInfosLogin> infos = informations->GetInfosLogin();
        if (infos) {
            infos->SetStatutDemande(AStatutDemande);
            informations->SetInfosLogin(infos);
        }
    }
    Demander(TypeEtatConnexionClients::ECC_LoginSaisi);
}

void TMachineEtatsSimpleClientsDonnees::PasserLogue(Byte AValeur)
{
    FValeurLogue = AValeur;
    Demander(TypeEtatConnexionClients::ECC_Logue);
}

void TMachineEtatsSimpleClientsDonnees::Reconnecter()
{
    Demander(TypeEtatConnexionClients::ECC_Connecte);
    SetLoginAutomatique(true);
    FEnReconnexion = true;
}

void TMachineEtatsSimpleClientsDonnees::SurEntreeEtat()
{
    switch (GetEtat()) {
    case TypeEtatConnexionClients::ECC_Deconnecte:
    case TypeEtatConnexionClients::ECC_Delogue:
        FEnReconnexion = false;
        break;
    case TypeEtatConnexionClients::ECC_ConnexionPrete:
        SetConnexionDirecteServeur(false);
        break;
    default:
        break;
    }
}

Ref<IAnalyseurExecutionPossibleTraitementDiffere> CreerAnalyseurEtat(const Ref<IMachineEtatsSimpleClients>& AMachine,
                                                                     TypeEtatConnexionClients AEtat)
{
    return NouveauRef<IAnalyseurExecutionPossibleTraitementDiffere, TAnalyseurEtatMachineAEtat>(AMachine, AEtat);
}
