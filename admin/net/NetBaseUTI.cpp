#include "admin/net/NetBaseUTI.h"

#include "core/trace/Journal.h"

// ---------------------------------------------------------------------------
// TNetParametresSaisieMotsDePasse

void TNetParametresSaisieMotsDePasse::Ecrire(IFormatter* AFormateur)
{
    TNetParametresBase::Ecrire(AFormateur);
    TFSPersistanceParametresBase::Format()->Serialiser(Parametres(), AFormateur);
}

void TNetParametresSaisieMotsDePasse::Lire(IFormatter* AFormateur)
{
    TNetParametresBase::Lire(AFormateur);
    TFSPersistanceParametresBase::Format()->Deserialiser(Parametres(), AFormateur);
}

// ---------------------------------------------------------------------------
// TNetBaseUTI

namespace {

struct TLigneTableUTI
{
    const char16_t* Nom;
    TNetXi* (*Instancier)(TNetBase* ANetBase, Cardinal ATailleMoyenne, Byte ACacheServeurOptimise);
    Cardinal Taille;
};

const TLigneTableUTI TablesUTI[] = {
    {u"O365", &TInstanciateurO365::Instancier, 90},
    {u"ProfilServeur", &InstancierProfilServeur, 168},
    {u"ModeleServeurDonnees", &TInstanciateurModeleServeurDonnees::Instancier, 50},
    {u"ServeurDonnees", &TInstanciateurServeurDonnees::Instancier, 260},
    {u"ServeurSecondaire", &TInstanciateurServeurSecondaire::Instancier, 120},
    {u"Utilisateur", &TInstanciateurUtilisateur::Instancier, 148},
    {u"GroupeUtilisateurs", &InstancierGroupeUtilisateurs, 50},
    {u"AffectationUtilisateur", &TInstanciateurAffectationUtilisateur::Instancier, 16},
    {u"ModeleAffectationUtilisateur", &TInstanciateurModeleAffectationUtilisateur::Instancier, 16},
};

} // namespace

const QStringList& TNetBaseUTI::OrdreTables()
{
    static const QStringList ordre = [] {
        QStringList l;
        for (const TLigneTableUTI& t : TablesUTI)
            l << QString::fromUtf16(t.Nom);
        return l;
    }();
    return ordre;
}

TNetBaseUTI::TNetBaseUTI(Integer ARang, TBaseXiUTI* ABaseXiUTI, Byte AOptions, const Ref<IPersonnalisationNetBase>& APersonnalisation,
                         const Ref<IInfosProduitNetBase>& AInfosProduit)
    : TNetBaseTrans(ARang, ABaseXiUTI, AOptions, APersonnalisation, AInfosProduit), FBaseXiUTI(ABaseXiUTI)
{
    FProduitsAcceptes = 0;
    // An interlocutor of its own, purely local until the connection routes it.
    FInterlocuteurLocal = NouveauRef<IInterlocuteur, TInterlocuteur>(8192, Ref<IInterface>(), false);
    SetInterlocuteurs(FInterlocuteurLocal, Ref<IInterlocuteur>());
}

TNetBaseUTI::~TNetBaseUTI()
{
    SetInterlocuteurs(Ref<IInterlocuteur>(), Ref<IInterlocuteur>());
    if (FInterlocuteurLocal)
        FInterlocuteurLocal->SetConnecte(false);
}

TNetBase* TNetBaseUTI::NouvelleInstance(Integer ARang, TBaseXi* ABaseXi, Byte AOptions, const Ref<IPersonnalisationNetBase>& AInstanciateur,
                                        const Ref<IInfosProduitNetBase>& AInfosProduit)
{
    auto* xi = dynamic_cast<TBaseXiUTI*>(ABaseXi);
    if (!xi)
        throw EInvalidCast();
    return Nouveau<TNetBaseUTI>(ARang, xi, AOptions, AInstanciateur, AInfosProduit);
}

void TNetBaseUTI::DefinirVersionEtProduit(Byte AProduit, Cardinal AComplement, Word AProduitsAcceptes)
{
    FVersionFormat = VersionDe({5, 0, 1, AComplement});
    FProduit = AProduit;
    FProduitsAcceptes = AProduitsAcceptes;
}

bool TNetBaseUTI::ProduitAccepte(Byte ACode) const
{
    return ACode == FProduit || (ACode <= 15 && (FProduitsAcceptes >> ACode) & 1u);
}

TypeVersion TNetBaseUTI::GetVersionApplication()
{
    return FVersionFormat.Numeros.isEmpty() ? TNetBaseTrans::GetVersionApplication() : FVersionFormat;
}

Integer TNetBaseUTI::AccepterVersionFichier(Integer ACode, TClass AClasse, const TypeVersion& AVersion, Byte AProduit,
                                            Ref<IResultat>& AResultat)
{
    const Integer reponse = TNetBaseTrans::AccepterVersionFichier(ACode, AClasse, AVersion, AProduit, AResultat);
    return reponse == 0 ? 1 : reponse;
}

void TNetBaseUTI::CopierReglagesFichier(TNetBase* ASource)
{
    TNetBaseTrans::CopierReglagesFichier(ASource);
    if (auto* source = dynamic_cast<TNetBaseUTI*>(ASource)) {
        FVersionFormat = source->FVersionFormat;
        FProduit = source->FProduit;
        FProduitsAcceptes = source->FProduitsAcceptes;
    }
}

void TNetBaseUTI::SetGestionnairesArticlesInitiaux(const Ref<IGestionnaireArticlesInitiaux>& AServeursDonnees,
                                                   const Ref<IGestionnaireArticlesInitiaux>& AServeursSecondaires,
                                                   const Ref<IGestionnaireArticlesInitiaux>& AUtilisateurs,
                                                   const Ref<IGestionnaireArticlesInitiaux>& AGroupes,
                                                   const Ref<IGestionnaireArticlesInitiaux>& AAffectations)
{
    FGestionnaires[0] = AServeursDonnees;
    FGestionnaires[1] = AServeursSecondaires;
    FGestionnaires[2] = AUtilisateurs;
    FGestionnaires[3] = AGroupes;
    FGestionnaires[4] = AAffectations;
}

void TNetBaseUTI::InstancierNetTables()
{
    auto* parametres = Nouveau<TNetDonneeParametresBase>(this);
    AjouterNetDonnee(parametres);
    FPSM = Nouveau<TNetParametresSaisieMotsDePasse>(this, FBaseXiUTI->ParametresSaisieMotsDePasse());
    parametres->AjouterNetParametresBase(FPSM);
    for (const TLigneTableUTI& t : TablesUTI)
        t.Instancier(this, t.Taille, 0);
    AjouterNetDonnee(Nouveau<TNetDonneeNotification>(this));
    const TClass classes[5] = {ClasseDe<TXiServeurDonnees>(), ClasseDe<TXiServeurSecondaire>(), ClasseDe<TXiUtilisateur>(),
                               ClasseDe<TXiGroupeUtilisateurs>(), ClasseDe<TXiAffectationUtilisateur>()};
    for (int i = 0; i < 5; ++i)
        if (FGestionnaires[i])
            FBaseXiUTI->SetGestionnaireArticlesInitiaux(classes[i], FGestionnaires[i]);
}

void TNetBaseUTI::EcrireEtatsServeursBase(IFormatter* AFormateur)
{
    EcrireEtatsServeurs(NetTable(QStringLiteral("ServeurDonnees")), AFormateur);
    EcrireEtatsServeurs(NetTable(QStringLiteral("ServeurSecondaire")), AFormateur);
}

void TNetBaseUTI::LireEtatsServeursBase(IFormatter* AFormateur)
{
    LireEtatsServeurs(NetTable(QStringLiteral("ServeurDonnees")), AFormateur);
    LireEtatsServeurs(NetTable(QStringLiteral("ServeurSecondaire")), AFormateur);
}

void TNetBaseUTI::ApresCommitExterieur()
{
    if (NomFichier().isEmpty() || !GetFichierNetBase())
        return;
    ++FNombreSauvegardes;
    try {
        const Ref<IResultat> r = EcrireBase(nullptr, 0);
        if (r && r->EstErreur())
            JournaliserMessageException(RS_NetBaseUTI::SEchecSauvegarde.Texte(), r->GetMessage());
    } catch (const Exception& E) {
        JournaliserException(E, RS_NetBaseUTI::SEchecSauvegarde.Texte());
    }
}
