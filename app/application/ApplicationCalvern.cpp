#include "app/application/ApplicationCalvern.h"

#include "app/core/BoucleApplication.h"
#include "app/core/DossierSpecial.h"
#include "app/core/PersistanceParametres.h"
#include "app/core/ServicesApplication.h"
#include "app/core/TypesShell.h"

#include "CommunProduits/Affichage/CVGraphicType.h"
#include "CommunProduits/Affichage/CVHint.h"
#include "CommunProduits/Affichage/CVForm.h"
#include "CommunProduits/Affichage/GestionMessageSimpleSkin.h"
#include "CommunProduits/Affichage/I_GestionCacheImages.h"
#include "CommunProduits/Affichage/I_MessageSimple.h"

#include "platform/RegistreApplication.h"

#include "transport/invocation/GestionnaireInterlocuteurs.h"

#include "core/trace/GestionnaireAssertions.h"
#include "core/trace/JournalAdmin.h"
#include "core/trace/JournalEvenementsWindows.h"

#include "compat/rtl/Format.h"
#include "compat/win/CVFile.h"
#include "compat/xml/DomXml.h"

#include "app/core/LigneDeCommande.h"
#include "app/core/RapportErreur.h"

#include <sys/vfs.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QMessageBox>
#include <cstdlib>
#include <QTime>


#include <algorithm>
#include <limits>

using namespace RS_ApplicationCalvern;

namespace {

// The platform's numbers of the two messages the pre-filter looks at.
constexpr Cardinal cWM_SETTINGCHANGE = 0x001A;
constexpr Cardinal cWM_ENDSESSION = 0x0016;

// The page named by the XML library's message.
const char* const cAdresseBibliothequeXml = "https://gitlab.gnome.org/GNOME/libxml2";
const char* const cEspaceNomsEssai = "urn:orbalis:essai-xml";

TGestionnaireInvocateursMultiples* gGestionnaireGlobal = nullptr;
TApplicationCalvern* gInstance = nullptr;

template <class T>
T* Verifier(TApplicationCalvern* AApplication)
{
    return Comme<T>(AApplication);
}

template <class I>
void Retirer()
{
    TSingletonDictionnaireExtensions::SupprimerExtension(I::IID);
}

} // namespace

// ---------------------------------------------------------------------------

TGestionGlobaleEvenements::TGestionGlobaleEvenements()
    : TObjetInterfacable(TLiberation::ALaDerniereReference), FGestionnaire(Nouveau<TGestionnaireInvocateursMultiples>())
{
    if (!gGestionnaireGlobal)
        gGestionnaireGlobal = FGestionnaire;
}

TGestionGlobaleEvenements::~TGestionGlobaleEvenements()
{
    if (gGestionnaireGlobal == FGestionnaire)
        gGestionnaireGlobal = nullptr;
    Liberer(FGestionnaire);
}

TGestionnaireInvocateursMultiples* GestionnaireEvenementsGlobal()
{
    Ref<IGestionGlobaleEvenements> g;
    if (TSingletonDictionnaireExtensions::TryGet(g))
        return g->GetGestionnaireInvocateursMultiples();
    return gGestionnaireGlobal;
}

// ---------------------------------------------------------------------------

TApplicationCalvern::TApplicationCalvern(const Ref<IInformationApplication>& AInformation, const Ref<IContexteExecution>& AContexte)
{
    const QStringList arguments = QCoreApplication::arguments();
    FNom = QFileInfo(arguments.isEmpty() ? QString() : arguments.first()).completeBaseName();
    if (!AInformation)
        return;
    TSingletonDictionnaireExtensions::AjouterExtension(IInformationApplication::IID, AInformation);
    if (AContexte)
        TSingletonDictionnaireExtensions::AjouterExtension(IContexteExecution::IID, AContexte);
    TSingletonDictionnaireExtensions::AjouterExtension(IDossierSpecial::IID,
                                                       NouveauRef<IDossierSpecial, TDossierSpecial>(AInformation, AContexte));
}

int TApplicationCalvern::Execute()
{
    int code = 0;
    // An error handler that raises must neither skip Finalize nor escape:
    // it is journalled and the run ends with a failure code.
    auto proteger = [&](auto&& AEtape) {
        try {
            AEtape();
        } catch (const Exception& e) {
            SignalerErreurNonTraitee(e.ClassName(), e.Message());
            code = cCodeSortieEchec;
        } catch (const std::exception& e) {
            SignalerErreurNonTraitee(QStringLiteral("std::exception"), QString::fromLocal8Bit(e.what()));
            code = cCodeSortieEchec;
        }
    };
    proteger([&] {
        bool initialise = false;
        try {
            Initialize();
            initialise = true;
        } catch (const Exception& e) {
            TraiterErreurInitialize(e.ClassName(), e.Message());
        }
        if (initialise) {
            try {
                Run();
            } catch (const Exception& e) {
                TraiterErreurRun(e.ClassName(), e.Message());
            }
        }
    });
    proteger([&] {
        try {
            Finalize();
        } catch (const Exception& e) {
            TraiterErreurFinalize(e.ClassName(), e.Message());
        }
    });
    return code;
}

void TApplicationCalvern::SignalerErreurNonTraitee(const QString& AClasse, const QString& AMessage)
{
    const QString texte = Format(SErreurNonTraitee, {AClasse, AMessage});
    try {
        Ref<IJournalEvenements> journal;
        if (TSingletonDictionnaireExtensions::TryGet(journal))
            journal->EcrireEvenement(QStringLiteral("Application"), QStringLiteral("Erreur"), texte, QString());
        Ref<IAdminJournalEvenement> admin;
        if (TSingletonDictionnaireExtensions::TryGet(admin))
            admin->Journaliser({QStringLiteral("APPLICATION")}, 2, texte);
    } catch (...) {
        // The journals themselves failing leaves the standard error.
    }
    qWarning("%s", qUtf8Printable(texte));
}

void TApplicationCalvern::Initialize()
{
    ++FCompteurInitialisations;
    TSingletonDictionnaireExtensions::AjouterExtension(IGestionGlobaleEvenements::IID,
                                                       NouveauRef<IGestionGlobaleEvenements, TGestionGlobaleEvenements>());
    TSingletonDictionnaireExtensions::AjouterExtension(
        IListePersistanceParametresApplicatif::IID,
        NouveauRef<IListePersistanceParametresApplicatif, TListePersistanceParametresApplicatif>());
}

void TApplicationCalvern::Finalize()
{
    Retirer<IListePersistanceParametresApplicatif>();
    Retirer<IDossierSpecial>();
    Retirer<IContexteExecution>();
    Retirer<IInformationApplication>();
    const bool dernier = FCompteurInitialisations == 1;
    --FCompteurInitialisations;
    if (dernier) {
        Ref<IGestionGlobaleEvenements> g;
        if (TSingletonDictionnaireExtensions::TryGet(g))
            g->GetGestionnaireInvocateursMultiples()->GetInvocateur<TNotifFermetureApplication>()->Invocateur()();
    }
    Retirer<IGestionGlobaleEvenements>();
}

// ---------------------------------------------------------------------------

bool TInstanceApplicationCalvern::Enregistrer(TApplicationCalvern* AApplication)
{
    if (gInstance || !AApplication)
        return false;
    gInstance = AApplication;
    TClasseFinalisable::Enregistrer<TInstanceApplicationCalvern>();
    return true;
}

bool TInstanceApplicationCalvern::EstEnregistree()
{
    return gInstance != nullptr;
}

TApplicationCalvern* TInstanceApplicationCalvern::Instance()
{
    if (!gInstance)
        throw Exception(SApplicationNonInitialisee);
    return gInstance;
}

void TInstanceApplicationCalvern::Finaliser()
{
    TApplicationCalvern* a = gInstance;
    gInstance = nullptr;
    Liberer(a);
}

// ---------------------------------------------------------------------------

TApplicationCalvernVcl* TApplicationCalvernVcl::GetApplicationVcl()
{
    return Verifier<TApplicationCalvernVcl>(TInstanceApplicationCalvern::Instance());
}

void TApplicationCalvernVcl::TraiterErreurInitialize(const QString&, const QString& AMessage)
{
    if (!AMessage.isEmpty())
        MessageErreur(AMessage, QString());
}

void TApplicationCalvernVcl::TraiterErreurRun(const QString&, const QString& AMessage)
{
    if (!AMessage.isEmpty())
        MessageErreur(AMessage, QString());
}

void TApplicationCalvernVcl::Initialize()
{
    inherited::Initialize();
    ActualiserFormatDate();
    if (FCompteurInitialisations == 1 && Application()) {
        FAncienOnIdleProc = Application()->OnIdle;
        Application()->OnIdle = TIdleEvent::De<&TApplicationCalvernVcl::SurRepos>(this);
        Application()->OnMessage = TMessageEvent::De<&TApplicationCalvernVcl::TraiterMessage>(this);
        FAncienOnException = Application()->OnException;
        Application()->OnException = TExceptionEvent::De<&TApplicationCalvernVcl::SurException>(this);
        Application()->AjouterNotificationFin(TNotifyEvent::De<&TApplicationCalvernVcl::SurFinApplication>(this));
        TPassagesRepos::Installer();
        FCrochetsInstalles = true;
    }
    TSingletonDictionnaireExtensions::AjouterExtension(IAttente::IID, NouveauRef<IAttente, TAttenteApplicationVcl>());
}

void TApplicationCalvernVcl::Finalize()
{
    Retirer<IAttente>();
    if (FCompteurInitialisations == 1 && FCrochetsInstalles && Application()) {
        Application()->OnIdle = FAncienOnIdleProc;
        Application()->OnMessage = TMessageEvent();
        Application()->OnException = FAncienOnException;
        Application()->RetirerNotificationFin(TNotifyEvent::De<&TApplicationCalvernVcl::SurFinApplication>(this));
        Application()->CancelHint();
        Application()->ShowHint = false;
        FCrochetsInstalles = false;
    }
    inherited::Finalize();
}

void TApplicationCalvernVcl::SurException(TObject* ASender, Exception* E)
{
    Ref<IGestionRapportErreur> rapports;
    if (TSingletonDictionnaireExtensions::TryGet(rapports)) {
        rapports->GererException(ASender, E);
        return;
    }
    if (Application())
        Application()->ShowException(E);
}

void TApplicationCalvernVcl::SurRepos(TObject* ASender, bool& AFini)
{
    if (FAncienOnIdleProc)
        FAncienOnIdleProc(ASender, AFini);
}

void TApplicationCalvernVcl::SurFinApplication(TObject*)
{
    AvantTerminerApplication();
}

void TApplicationCalvernVcl::ActualiserFormatDate()
{
    // Four-digit year, two-digit day and month, in the locale's order and
    // with its separator.
    const QString modele = QLocale().dateFormat(QLocale::ShortFormat).toLower();
    QChar separateur = u'/';
    for (const QChar c : modele)
        if (c != u'd' && c != u'm' && c != u'y') {
            separateur = c;
            break;
        }
    QList<QPair<qsizetype, QString>> parties = {
        {modele.indexOf(u'd'), QStringLiteral("dd")}, {modele.indexOf(u'm'), QStringLiteral("mm")}, {modele.indexOf(u'y'), QStringLiteral("yyyy")}};
    if (parties[0].first < 0 || parties[1].first < 0 || parties[2].first < 0)
        parties = {{0, QStringLiteral("dd")}, {1, QStringLiteral("mm")}, {2, QStringLiteral("yyyy")}};
    std::sort(parties.begin(), parties.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    FormatSettings().DateSeparator = separateur;
    FormatSettings().ShortDateFormat = parties[0].second + separateur + parties[1].second + separateur + parties[2].second;
}

void TApplicationCalvernVcl::TraiterMessage(TMsg& AMsg, bool& AHandled)
{
    if (AMsg.message == cWM_ENDSESSION)
        AHandled = true;
    else if (AMsg.message == cWM_SETTINGCHANGE)
        ActualiserFormatDate();
}

void TApplicationCalvernVcl::AfficherMessage(const QString&, const QString& AMessage)
{
    QMessageBox::information(nullptr, QString(), AMessage);
}

void TApplicationCalvernVcl::TerminerApplication()
{
    TServicesApplication::Arreter();
}

void TApplicationCalvernVcl::AppliquerCouleurFiche(TCustomForm* AFiche)
{
    if (AFiche)
        AFiche->SetColor(OptionsLibrairies().ModeCouleursContrastees ? TColor(0xD8DDE3) : TColor(0xF0F4F9));
}

// ---------------------------------------------------------------------------

TApplicationCommuneCalvern* TApplicationCommuneCalvern::GetApplicationCommune()
{
    return Verifier<TApplicationCommuneCalvern>(TInstanceApplicationCalvern::Instance());
}

void TApplicationCommuneCalvern::Initialize()
{
    inherited::Initialize();
    VerifierVersionWindows();
    VerifierMsxml();
    const Ref<IDossierSpecial> dossiers = TSingletonDictionnaireExtensions::Get<IDossierSpecial>();
    const Ref<IInformationApplication> information = TSingletonDictionnaireExtensions::Get<IInformationApplication>();
    TSingletonDictionnaireExtensions::AjouterExtension(IGestionnaireInterlocuteurs::IID,
                                                       NouveauRef<IGestionnaireInterlocuteurs, TGestionnaireInterlocuteurs>());
    TSingletonDictionnaireExtensions::AjouterExtension(IAdminJournalEvenement::IID,
                                                       NouveauRef<IAdminJournalEvenement, TAdminServeurJournalEvenement>(dossiers));
    TSingletonDictionnaireExtensions::AjouterExtension(IJournalEvenements::IID,
                                                       NouveauRef<IJournalEvenements, TJournalEvenementsWindows>(information));
}

void TApplicationCommuneCalvern::Finalize()
{
    Retirer<IJournalEvenements>();
    Retirer<IAdminJournalEvenement>();
    Retirer<IGestionnaireInterlocuteurs>();
    inherited::Finalize();
}

void TApplicationCommuneCalvern::VerifierMsxml()
{
    bool correct = false;
    try {
        const TDocumentXml doc = TDocumentXml::Creer(true);
        const TNoeudXml racine = doc.AppendChild(doc.CreateElement(QStringLiteral("racine")));
        const TNoeudXml element = racine.AppendChild(doc.CreateElement(QStringLiteral("element"), QLatin1String(cEspaceNomsEssai)));
        element.AppendChild(doc.CreateTextNode(QStringLiteral("valeur")));
        const QByteArray octets = doc.XmlPourEncodage(QStringLiteral("UTF-8")).toUtf8();
        if (octets.size() > 5 && octets.startsWith("<?xml")) {
            doc.SetSelectionNamespaces(QStringLiteral("xmlns:truc='%1'").arg(QLatin1String(cEspaceNomsEssai)));
            const TNoeudXml n1 = doc.SelectSingleNode(QStringLiteral("//truc:element/text()"));
            const TNoeudXml n2 = doc.SelectSingleNode(QStringLiteral("//*[name()='element']/text()"));
            correct = n1 && n1.NodeValue() == QStringLiteral("valeur") && n2 && n2.NodeValue() == QStringLiteral("valeur");
        }
    } catch (...) {
        correct = false;
    }
    if (!correct)
        {
        const QString bibliotheque = QStringLiteral("libxml2");
        const QString adresse = QString::fromLatin1(cAdresseBibliothequeXml);
        throw Exception(SBibliothequeXml, {bibliotheque, adresse});
    }
}

// ---------------------------------------------------------------------------

void TApplicationCommuneGraphique::Initialize()
{
    // First of all, so that an error of a lower level is shown skinned.
    const Ref<IPileGestionMessageSimple> pile = NouveauRef<IPileGestionMessageSimple, TPileGestionMessageSimple>();
    pile->Empiler(NouveauRef<IGestionMessageSimple, TGestionMessageSimpleSkin>(true));
    TSingletonDictionnaireExtensions::AjouterExtension(IPileGestionMessageSimple::IID, pile);
    inherited::Initialize();
    InstallerGestionnaireAssertions();
    if (Application())
        Application()->HintHidePause = std::numeric_limits<Integer>::max();
    // The company folder lies below the user's own data: it is made
    // private to the user, never opened to others, and a folder the user
    // cannot write in stops the start.
    const Ref<IDossierSpecial> dossiers = TSingletonDictionnaireExtensions::Get<IDossierSpecial>();
    FDossierDonnees = dossiers->DossierSpecial(cRacineDonneesCommunes, TypeNiveauDossierSpecial::NDS_Societe, cDossierCreer);
    VerifierDossierDonnees(FDossierDonnees);
}

void TApplicationCommuneGraphique::VerifierDossierDonnees(const QString& ADossier)
{
    if (QDir().mkpath(ADossier))
        QFile::setPermissions(ADossier, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    if (!TFile::DroitReelDEcrireDansRepertoire(ADossier))
        throw Exception(SDroitsInsuffisants);
}

void TApplicationCommuneGraphique::Finalize()
{
    Retirer<IPileGestionMessageSimple>();
    RetirerGestionnaireAssertions();
    inherited::Finalize();
}

void TApplicationCommuneGraphique::AfficherMessage(const QString& ATitre, const QString& AMessage)
{
    Ref<IPileGestionMessageSimple> pile;
    if (!TSingletonDictionnaireExtensions::TryGet(pile)) {
        inherited::AfficherMessage(ATitre, AMessage);
        return;
    }
    pile->AfficherMessage(true, AMessage + QStringLiteral("\r\n"), ATitre, GenreMessageInformation, TMsgDlgButtons{TMsgDlgBtn::mbClose},
                          nullptr, true, true, 0, 0);
}

// ---------------------------------------------------------------------------

TApplicationOB::TApplicationOB(const Ref<IInformationApplication>& AInformation, const Ref<IContexteExecution>& AContexte)
    : TApplicationCommuneGraphique(AInformation, AContexte)
{
}

TApplicationOB::~TApplicationOB()
{
    Liberer(FHintManager);
}

TApplicationOB* TApplicationOB::GetApplicationOB()
{
    return Verifier<TApplicationOB>(TInstanceApplicationCalvern::Instance());
}

void TApplicationOB::Initialize()
{
    inherited::Initialize();
    if (!FHintManager)
        FHintManager = Nouveau<THintManager>();
    std::srand(unsigned(QTime::currentTime().msecsSinceStartOfDay()));
    const Ref<IGestionCacheImages> cache = NouveauRef<IGestionCacheImages, TGestionCacheImages>();
    TSingletonDictionnaireExtensions::AjouterExtensions({IGestionCacheImages::IID, IFournisseurTexteRemplacementImage::IID}, cache);
    Ref<IInformationApplication> information;
    TSingletonDictionnaireExtensions::TryGet(information);
    if (information) {
        const TCardinalDynArray& n = information->GetVersion().Numeros;
        const QString version = QStringLiteral("%1.%2").arg(n.size() > 0 ? n[0] : 0).arg(n.size() > 1 ? n[1] : 0);
        InitialiserRegistreApplication(information->GetNomProduit(), version);
    }
}

void TApplicationOB::Finalize()
{
    Liberer(FHintManager);
    FHintManager = nullptr;
    if (Application())
        Application()->OnShowHint = TShowHintEvent();
    Retirer<IFournisseurTexteRemplacementImage>();
    Retirer<IGestionCacheImages>();
    TSingletonDictionnaireExtensions::SupprimerExtension(TGUID::FromString(QStringLiteral("{67DCD5DF-C569-45F7-A1B5-102C96758BC6}")));
    Retirer<IMonsieurFiche>();
    LibererRegistreApplication();
    inherited::Finalize();
}

const QStringList& TApplicationOB::NomsImagesPng()
{
    static const QStringList noms = {
        QStringLiteral("AbsProfMotifAdministratif"), QStringLiteral("AbsProfMotifPersonnel"), QStringLiteral("CoursExportNVCours"),
        QStringLiteral("CoursExportNVCours&Service"), QStringLiteral("CoursExportNVCours&ServiceRouge"),
        QStringLiteral("CoursExportNVCoursRouge"), QStringLiteral("CoursExportSTSExportable"), QStringLiteral("CoursExportSTSNonExportable"),
        QStringLiteral("CoursPerso"), QStringLiteral("CoursPersoFils"), QStringLiteral("CoursPersoFilsMalPrecise"),
        QStringLiteral("CoursPersoMalPrecise"), QStringLiteral("DiagFicheCoursDemiIndispo"), QStringLiteral("DiagFicheCoursDemiIndispoOptionnelle"),
        QStringLiteral("DiagFicheCoursDemiVoeu"), QStringLiteral("DiagFicheCoursIndispo"), QStringLiteral("DiagFicheCoursIndispoOptionnelle"),
        QStringLiteral("DiagFicheCoursVoeu"), QStringLiteral("EtatEnEchec"), QStringLiteral("i+Rouge"), QStringLiteral("i+Vert"),
        QStringLiteral("PinceauBleu"), QStringLiteral("PinceauBleuClair"), QStringLiteral("PinceauMagenta"), QStringLiteral("PinceauOrange"),
        QStringLiteral("PinceauRouge"), QStringLiteral("PinceauVert"), QStringLiteral("PinceauViolet"), QStringLiteral("RencontrePasDeRencontre"),
        QStringLiteral("RencontrePrioritaire"), QStringLiteral("RencontreSouhaitee"), QStringLiteral("VerrouRouge"),
        QStringLiteral("VerrouRougeBarre"), QStringLiteral("VerrouRougePetit"), QStringLiteral("VerrouVert")};
    return noms;
}

namespace RS_TraitementsImage {
CV_RESOURCESTRING(TraitementsImage, SLettreC, "C")
CV_RESOURCESTRING(TraitementsImage, SLettreF, "F")
CV_RESOURCESTRING(TraitementsImage, SLettreM, "M")
CV_RESOURCESTRING(TraitementsImage, SLettreV, "V")
CV_RESOURCESTRING(TraitementsImage, SLettreD, "D")
CV_RESOURCESTRING(TraitementsImage, SLettreP, "P")
CV_RESOURCESTRING(TraitementsImage, SLettreI, "I")
CV_RESOURCESTRING(TraitementsImage, SLettreS, "S")
CV_RESOURCESTRING(TraitementsImage, SLettreJ, "J")
CV_RESOURCESTRING(TraitementsImage, SLettreH, "H")
CV_RESOURCESTRING(TraitementsImage, SLettreA, "A")
CV_RESOURCESTRING(TraitementsImage, SLettreG, "G")
} // namespace RS_TraitementsImage

void TApplicationOB::InitTraitementsImage()
{
    using namespace RS_TraitementsImage;
    struct TLigne
    {
        const char* Nom;
        const char* Base;
        const TChaineRessource& Lettre;
        Integer Taille;
        TColor Couleur;
    };
    const TLigne lignes[] = {
        {"CoursCumulable", "CarreBlanc16", SLettreC, 9, clBlack},
        {"CoursFixe", "CarreOrange16", SLettreF, 9, clWhite},
        {"CoursMobile", "CarreBlanc16", SLettreM, 9, clBlack},
        {"CoursVariable", "CarreMarron16", SLettreV, 9, clWhite},
        {"JoursFeries", "DiagFicheCoursBlanc", SLettreF, 7, clRed},
        {"PauseDejeuner", "DiagFicheCoursMarron", SLettreD, 7, clWhite},
        {"Pauses", "DiagFicheCoursMarron", SLettreP, 7, clWhite},
        {"IncompatibiliteMatiere", "DiagFicheCoursBleuClair", SLettreM, 7, clBlack},
        {"Intercours", "DiagFicheCoursMarron", SLettreI, 7, clWhite},
        {"IncompatibiliteSite", "DiagFicheCoursRose", SLettreS, 7, clWhite},
        {"MaximumHoraireRessourceJour", "DiagFicheCoursJaune", SLettreJ, 7, clBlack},
        {"MaximumHoraireMatiereJour", "DiagFicheCoursBleuClair", SLettreJ, 7, clBlack},
        {"MaximumHoraireRessourceHebdo", "DiagFicheCoursJaune", SLettreH, 7, clBlack},
        {"MaximumHoraireMatiereHebdo", "DiagFicheCoursBleuClair", SLettreH, 7, clBlack},
        {"MaximumJoursParAn", "DiagFicheCoursMauve", SLettreA, 7, clBlack},
        {"MaximumJoursParSemaine", "DiagFicheCoursMauve", SLettreH, 7, clBlack},
        {"MaximumDemiJourParSemaine", "DiagFicheCoursMauveDemi", SLettreH, 7, clBlack},
        {"GroupeSalle", "DiagFicheCoursBlanc", SLettreG, 9, clBlack},
        {"CoursCumulable12Encadrer", "CarreBlanc12", SLettreC, 8, clBlack},
        {"CoursFixe12Encadrer", "CarreOrange12", SLettreF, 8, clWhite},
        {"CoursMobile12Encadrer", "CarreBlanc12", SLettreM, 8, clBlack},
        {"CoursVariable12Encadrer", "CarreMarron12", SLettreV, 8, clWhite},
        {"MotifAbsenceJustifie", "AbsProfMotifVert", SLettreJ, 7, clWhite},
        {"MotifAbsenceInjustifie", "AbsProfMotifPersonnel", SLettreI, 7, clWhite},
    };
    const Ref<IGestionCacheImages> cache = TSingletonDictionnaireExtensions::Get<IGestionCacheImages>();
    for (const TLigne& l : lignes)
        cache->AjouterTraitement(cache->CleImage(QLatin1String(l.Nom), TCVPngImage::Classe()),
                                 Nouveau<TTraitementImageEcriture>(TCVPngImage::Classe(), QLatin1String(l.Base), l.Lettre.Texte(),
                                                                   QStringLiteral("Arial"), l.Taille, l.Couleur, TFontStyles{TFontStyle::fsBold}));
}

void TApplicationOB::LancerApplication()
{
    inherited::LancerApplication();
    InitTraitementsImage();
    InstallerBulles();
}

void TApplicationOB::InstallerBulles()
{
    if (Application() && FHintManager)
        Application()->OnShowHint = TShowHintEvent::De<&THintManager::OnShowHint>(FHintManager);
}

QString TApplicationOB::StrTitreApplicationOB()
{
    Ref<IInformationApplication> information;
    if (!TSingletonDictionnaireExtensions::TryGet(information))
        return QString();
    QString titre = information->GetLibelleVersion(3, 0);
    if (EstInitialementLanceSurDisqueDistant())
        titre += QStringLiteral(" - ") + RS_ApplicationCalvern::SLanceADistance.Texte();
    if (EstLanceSurDisqueDistant())
        titre += QStringLiteral(" - ") + RS_ApplicationCalvern::SLanceADistanceEtoile.Texte();
    return titre;
}

bool TApplicationOB::EstInitialementLanceSurDisqueDistant()
{
    return TLigneDeCommande::ParametrePresent(QStringLiteral("CopieLocale")) || EstLanceSurDisqueDistant();
}

bool TApplicationOB::EstLanceSurDisqueDistant()
{
    return EstSurDisqueDistant(QCoreApplication::applicationFilePath());
}

bool TApplicationOB::EstSurDisqueDistant(const QString& AChemin)
{
    struct statfs s{};
    if (AChemin.isEmpty() || ::statfs(QFile::encodeName(AChemin).constData(), &s) != 0)
        return false;
    // NFS, SMB, CIFS, SMB2, Coda, AFS, 9P and Ceph.
    switch (static_cast<unsigned long>(s.f_type)) {
    case 0x6969UL:
    case 0x517BUL:
    case 0xFF534D42UL:
    case 0xFE534D42UL:
    case 0x73757245UL:
    case 0x5346414FUL:
    case 0x01021997UL:
    case 0x00C36400UL:
        return true;
    default:
        return false;
    }
}

void TApplicationOB::AfficherErreurCritiqueEtTerminerApplication(const QString& ATitre, const QString& AMessage)
{
    try {
        if (!AMessage.isEmpty())
            MessageErreur(AMessage, ATitre);
        Ref<IAdminJournalEvenement> journal;
        if (TSingletonDictionnaireExtensions::TryGet(journal))
            journal->Journaliser({QStringLiteral("APPLICATION")}, 2, Format(SArretErreurCritique, {ATitre, AMessage}));
    } catch (...) {
        // Ending the application matters more than the report.
    }
    if (Application())
        Application()->Terminate();
}

// ---------------------------------------------------------------------------

TApplicationOBBase* TApplicationOBBase::GetApplicationOBBase()
{
    return Verifier<TApplicationOBBase>(TInstanceApplicationCalvern::Instance());
}

void TApplicationOBBase::Initialize()
{
    inherited::Initialize();
    if (!FAbonneModeModification)
        FAbonneModeModification = TModeModification::Notification()->Abonner(
            TParameterlessEvent::De<&TApplicationOBBase::NotifierChangmentUtilisateurInfosDynamiques>(this));
}

void TApplicationOBBase::Finalize()
{
    if (FAbonneModeModification && FCompteurInitialisations == 1) {
        TModeModification::Notification()->Desabonner(
            TParameterlessEvent::De<&TApplicationOBBase::NotifierChangmentUtilisateurInfosDynamiques>(this));
        FAbonneModeModification = false;
    }
    inherited::Finalize();
}

void TApplicationOBBase::LancerApplication()
{
    inherited::LancerApplication();
}

void TApplicationOBBase::TypeUtilisateursInfosDynamiques(Byte& ATypeUsers, QString& ALogin)
{
    ATypeUsers = 0;
    ALogin.clear();
}

void TApplicationOBBase::NotifierChangmentUtilisateurInfosDynamiques()
{
    Byte type = 0;
    QString login;
    TypeUtilisateursInfosDynamiques(type, login);
    if (type != 0)
        FDernierTypeUtilisateurs = type;
}
