#include "archive/zip/ConstructeursArchiveBase.h"

QStringList TConstructeurArchiveBaseOB::ListeExtensionsIgnorees()
{
    return {QStringLiteral(".sem"),  QStringLiteral(".bak"),    QStringLiteral(".tmp"),     QStringLiteral(".zip"),
            QStringLiteral(".sav"),  QStringLiteral(".ivb"),    QStringLiteral(".arch"),    QStringLiteral(".cfg"),
            QStringLiteral(".sauv"), QStringLiteral(".~orb"),   QStringLiteral(".sauv"),    QStringLiteral(".zip"),
            QStringLiteral(".ORBB"), QStringLiteral(".HPhotos"), QStringLiteral(".HCourriers"), QStringLiteral(".HDocJoints"),
            QStringLiteral(".HDocJointEtablissement")};
}

TEmplacementAArchiver_Base* TConstructeurArchiveBaseOB::EmplacementBase(bool ABaseEnMemoire)
{
    auto* base = Nouveau<TEmplacementAArchiver_Base>(FNomBase, FIdentificateurBase, FGuidBase);
    base->SetBaseEnMemoireParStream(ABaseEnMemoire);
    base->SetExtensionsIgnorees(ListeExtensionsIgnorees());
    base->SetAvecFichiersUtilisateurs(true);
    return base;
}

void TConstructeurArchiveBaseSansProfils::Initialiser()
{
    inherited::Initialiser();
    using K = TypeFichierAnnexeArchive;
    const auto& a = FFichiersAnnexes;
    AjouterEmplacement(EmplacementBase(a.Contient(K::FAA_BaseEnMemoireDirecte)));
    auto ajouter = [&]<class T>() { AjouterEmplacement(Nouveau<T>(FNomBase, FGuidBase)); };
    if (a.Contient(K::FAA_Photos))
        ajouter.operator()<TEmplacementAArchiver_Photos>();
    if (a.Contient(K::FAA_LettresTypes))
        ajouter.operator()<TEmplacementAArchiver_Courriers>();
    if (a.Contient(K::FAA_DocumentsJoints)) {
        ajouter.operator()<TEmplacementAArchiver_DocJoints>();
        ajouter.operator()<TEmplacementAArchiver_DocStage>();
        ajouter.operator()<TEmplacementAArchiver_DocMatiere>();
        ajouter.operator()<TEmplacementAArchiver_DocAbsence>();
        ajouter.operator()<TEmplacementAArchiver_DocRetard>();
        ajouter.operator()<TEmplacementAArchiver_DocDispense>();
        ajouter.operator()<TEmplacementAArchiver_DocSuiviEtudiant>();
        ajouter.operator()<TEmplacementAArchiver_DocDevoir>();
        ajouter.operator()<TEmplacementAArchiver_DocMemoCours>();
    }
    if (a.Contient(K::FAA_CourriersArchives))
        ajouter.operator()<TEmplacementAArchiver_Archives>();
    if (a.Contient(K::FAA_JournalEvt))
        AjouterEmplacement(Nouveau<TEmplacementAArchiver_JournalEvenement>());
    if (a.Contient(K::FAA_QCM))
        ajouter.operator()<TEmplacementAArchiver_QCM>();
    if (a.Contient(K::FAA_FormatImp))
        ajouter.operator()<TEmplacementAArchiver_FormatImpression>();
    if (a.Contient(K::FAA_FormatImpExp))
        ajouter.operator()<TEmplacementAArchiver_FormatImportExport>();
    if (a.Contient(K::FAA_SignatureEmail))
        ajouter.operator()<TEmplacementAArchiver_SignatureEmail>();
    if (a.Contient(K::FAA_JournalOperations))
        AjouterEmplacement(Nouveau<TEmplacementAArchiver_Journal>(FNomBase, FGuidBase, FJournalisation));
    if (a.Contient(K::FAA_RapportDImport))
        ajouter.operator()<TEmplacementAArchiver_RapportDImport>();
}

void TConstructeurArchiveHOrb::Initialiser()
{
    inherited::Initialiser();
    AjouterEmplacement(EmplacementBase(false));
    auto ajouter = [&]<class T>() { AjouterEmplacement(Nouveau<T>(FNomBase, FGuidBase)); };
    ajouter.operator()<TEmplacementAArchiver_Courriers>();
    ajouter.operator()<TEmplacementAArchiver_Originaux>();
    ajouter.operator()<TEmplacementAArchiver_Archives>();
    ajouter.operator()<TEmplacementAArchiver_FormatImpression>();
    ajouter.operator()<TEmplacementAArchiver_FormatImportExport>();
    ajouter.operator()<TEmplacementAArchiver_DocJoints>();
    ajouter.operator()<TEmplacementAArchiver_DocStage>();
    ajouter.operator()<TEmplacementAArchiver_Photos>();
    ajouter.operator()<TEmplacementAArchiver_QCM>();
    ajouter.operator()<TEmplacementAArchiver_PrefPerso>();
    ajouter.operator()<TEmplacementAArchiver_DocMatiere>();
    ajouter.operator()<TEmplacementAArchiver_SignatureEmail>();
    ajouter.operator()<TEmplacementAArchiver_DocAbsence>();
    ajouter.operator()<TEmplacementAArchiver_DocRetard>();
    ajouter.operator()<TEmplacementAArchiver_DocDispense>();
    ajouter.operator()<TEmplacementAArchiver_DocDevoir>();
    ajouter.operator()<TEmplacementAArchiver_DocMemoCours>();
    ajouter.operator()<TEmplacementAArchiver_DocSuiviEtudiant>();
    AjouterEmplacement(Nouveau<TEmplacementAArchiver_Journal>(FNomBase, FGuidBase, FJournalisation));
    ajouter.operator()<TEmplacementAArchiver_RapportDImport>();
    DescriptifArchive().DocumentElement().SetAttribute(QStringLiteral("NumeroHebergement"), FNumeroHebergement);
}
