#include "admin/net/NetTablesUTI.h"

#include "model/nettables/ConversionsReferencesNet.h"

#include "compat/crypto/ChiffrementValeur.h"

#include <cctype>


namespace {

// A value read, or EReadError when the stream ends first.
template <class T, class F>
T Lu(F ALire)
{
    T valeur{};
    if (ALire(valeur) != Integer(sizeof(T)))
        throw EReadError();
    return valeur;
}

Cardinal LireCardinalStrict(IFormatter* AFormateur)
{
    return Lu<Cardinal>([&](Cardinal& v) { return AFormateur->LireCardinal(v); });
}

void Ecrit(Integer AEcrits, Integer AAttendus)
{
    if (AEcrits != AAttendus)
        throw EWriteError();
}

// The legacy enciphered block of the forms below 4.0.1, from its
// hexadecimal text: exactly the block's bytes, in hexadecimal digits.
template <class V>
V BlocV1DepuisHexa(const QString& AHexa)
{
    V bloc;
    const qsizetype octets = qsizetype(bloc.Mots.size() * 4);
    if (AHexa.size() != 2 * octets)
        throw EConvertError(RS_ChiffrementValeur::SValeurHexaIncorrecte.Texte());
    for (QChar c : AHexa)
        if (!isxdigit(c.unicode() < 128 ? int(c.unicode()) : 0))
            throw EConvertError(RS_ChiffrementValeur::SValeurHexaIncorrecte.Texte());
    const QByteArray o = QByteArray::fromHex(AHexa.toLatin1());
    for (std::size_t i = 0; i < bloc.Mots.size(); ++i)
        bloc.Mots[i] = Cardinal(quint8(o[4 * i])) | Cardinal(quint8(o[4 * i + 1])) << 8 | Cardinal(quint8(o[4 * i + 2])) << 16
                       | Cardinal(quint8(o[4 * i + 3])) << 24;
    return bloc;
}

template <class TNet>
void IdentifiantsDepuisHexa(const TNet& ANet, TypeUtilisateur& AArticle)
{
    AArticle.LoginUtilisateur = TypeLoginChiffre::CreateV1(BlocV1DepuisHexa<TypeLoginChiffreV1>(ANet.LoginUtilisateurHexa));
    AArticle.MotDePasse = TypeMotDePasseChiffre::CreateV1(BlocV1DepuisHexa<TypeMotDePasseChiffreV1>(ANet.MotDePasseHexa));
}

// Levels and kinds carried as Cardinals take their low byte; a byte beyond
// the enumeration gives the least privileged value, never the first one
// (which would be the administration level or the super-user kind).
TypeGenreAutorisation NiveauDepuisCardinal(Cardinal AValeur)
{
    const Cardinal octet = AValeur & 0xFFu;
    return octet < Cardinal(NombreValeursEnum<TypeGenreAutorisation>()) ? TypeGenreAutorisation(octet) : TypeGenreAutorisation::GA_Consult;
}

TypeGenreUtilisateur GenreDepuisCardinal(Cardinal AValeur)
{
    const Cardinal octet = AValeur & 0xFFu;
    return octet < Cardinal(NombreValeursEnum<TypeGenreUtilisateur>()) ? TypeGenreUtilisateur(octet) : TypeGenreUtilisateur::GU_Standard;
}

TypeTelephone TelephoneDepuisTexte(const QString& ANumero)
{
    TypeTelephone t;
    t.SetNumero(ANumero);
    return t;
}

// The product that wrote the base, and the running one with its language.
Byte ProduitFichier(TNetXi* ANetXi)
{
    return ANetXi->NetBase() ? ANetXi->NetBase()->GetProduitFichier() : 0;
}

Byte ProduitCourant(TNetXi* ANetXi)
{
    TNetBase* base = ANetXi->NetBase();
    return base && base->InfosProduit() ? base->InfosProduit()->GetProduit() : 0;
}

Byte LangueCourante(TNetXi* ANetXi)
{
    TNetBase* base = ANetXi->NetBase();
    return base && base->InfosProduit() ? base->InfosProduit()->GetPays() : 0;
}

// The single rights array of the forms below 3.0.2: an administration group
// connects with both clients and keeps no array; any other group gets it
// for the client the writing product stands for.
void PlacerDroitsUniques(TypeGroupeUtilisateurs& AArticle, const TBytes& ADroits, Byte AProduitFichier)
{
    AArticle.Droits = {};
    AArticle.ConnexionAutorisee = {};
    if (AArticle.Autorisations == TypeGenreAutorisation::GA_Admin) {
        AArticle.ConnexionAutorisee[TypeGenreClientMetier::GCM_KRT] = true;
        AArticle.ConnexionAutorisee[TypeGenreClientMetier::GCM_RERIVORAZAR] = true;
        return;
    }
    const TypeGenreClientMetier client = AProduitFichier == 2 || AProduitFichier == 4 ? TypeGenreClientMetier::GCM_KRT
                                                                                       : TypeGenreClientMetier::GCM_RERIVORAZAR;
    AArticle.Droits[client] = ADroits;
    AArticle.ConnexionAutorisee[client] = true;
}

struct TNomsOrigine
{
    TypeOrigineCreationGroupeUtilisateur Origine;
    const char16_t* Francais;
    const char16_t* Italien;
};

constexpr TNomsOrigine NomsOrigines[] = {
    {TypeOrigineCreationGroupeUtilisateur::OCGU_CPE, u"CPE", u"Segreteria"},
    {TypeOrigineCreationGroupeUtilisateur::OCGU_Surveillant, u"Surveillants", u"Personale ATA"},
    {TypeOrigineCreationGroupeUtilisateur::OCGU_Conseiller, u"Conseillers d'orientation", u"Orientatori"},
    {TypeOrigineCreationGroupeUtilisateur::OCGU_Encadrement, u"Encadrement social", u"Sostegno"},
    {TypeOrigineCreationGroupeUtilisateur::OCGU_Infirmerie, u"Infirmier(e)", u"Infermiere"},
    {TypeOrigineCreationGroupeUtilisateur::OCGU_ConseildeClasse, u"Conseil de classe", u"Consiglio di classe"},
    {TypeOrigineCreationGroupeUtilisateur::OCGU_Medecin, u"Médecins", u"Medici"},
};

void CompleterOrigine(TNetXi* ANetXi, TypeGroupeUtilisateurs& AArticle)
{
    AArticle.OrigineCreation = OrigineDepuisNomGroupe(AArticle.Nom, AArticle.Autorisations, ProduitCourant(ANetXi), LangueCourante(ANetXi));
}

TXiServeurDonnees* ServeursDonnees(TNetXi* ANetXi)
{
    TBaseXi* xi = ANetXi->NetBase() ? ANetXi->NetBase()->BaseXi() : nullptr;
    return xi ? xi->GetTable<TXiServeurDonnees>() : nullptr;
}

} // namespace

// ---------------------------------------------------------------------------
// Guard and run states

void EcrireControleNombreArticles(TNetXi* ANetXi, IFormatter* AFormateur)
{
    Ecrit(AFormateur->EcrireCardinal(ControleNombreArticles), 4);
    Ecrit(AFormateur->EcrireCardinal(ANetXi->NombreArticles()), 4);
}

void LireControleNombreArticles(TNetXi* ANetXi, IFormatter* AFormateur)
{
    if (LireCardinalStrict(AFormateur) != ControleNombreArticles)
        throw Exception(RS_NetTablesUTI::SDecalage.Texte());
    if (LireCardinalStrict(AFormateur) != ANetXi->NombreArticles())
        throw Exception(RS_NetTablesUTI::SDecalageNombre.Texte());
}

void EcrireEtatsServeurs(TNetXi* ANetXi, IFormatter* AFormateur)
{
    EcrireControleNombreArticles(ANetXi, AFormateur);
    TXiClientServeur_* xi = ANetXi->Xi();
    if (!xi)
        return;
    for (Cardinal numero : xi->GetNumerosArticles()) {
        const void* article = TCustomXi::ContenuArticle(xi, numero);
        const Byte etat = dynamic_cast<TXiServeurDonnees*>(xi) ? Byte(static_cast<const TypeServeurDonnees*>(article)->Etat)
                                                                : Byte(static_cast<const TypeServeurSecondaire*>(article)->Etat);
        Ecrit(AFormateur->EcrireCardinal(xi->LireIdentEnregistrement(article)), 4);
        Ecrit(AFormateur->EcrireByte(etat), 1);
    }
}

void LireEtatsServeurs(TNetXi* ANetXi, IFormatter* AFormateur)
{
    LireControleNombreArticles(ANetXi, AFormateur);
    TXiClientServeur_* xi = ANetXi->Xi();
    const Cardinal nombre = ANetXi->NombreArticles();
    // Each pair takes five bytes: a count the stream cannot hold is a shift.
    TStream* flux = AFormateur->GetFlux();
    if (flux && Int64(nombre) * 5 > flux->Size() - flux->Position())
        throw Exception(RS_NetTablesUTI::SDecalageNombre.Texte());
    auto* serveurs = dynamic_cast<TXiServeurDonnees*>(xi);
    auto* secondaires = dynamic_cast<TXiServeurSecondaire*>(xi);
    for (Cardinal i = 0; i < nombre; ++i) {
        const Cardinal ident = LireCardinalStrict(AFormateur);
        const Byte etat = Lu<Byte>([&](Byte& v) { return AFormateur->LireByte(v); });
        if (etat >= NombreValeursEnum<TypeEtatServeur>())
            continue;
        const Cardinal numero = xi ? xi->ChercherParIdent(ident) : 0;
        if (numero == 0)
            continue;
        if (serveurs) {
            TypeServeurDonnees s = serveurs->Lire(numero);
            s.Etat = TypeEtatServeur(etat);
            (void)serveurs->AppliquerModification(numero, s);
        } else if (secondaires) {
            TypeServeurSecondaire s = secondaires->Lire(numero);
            s.Etat = TypeEtatServeur(etat);
            (void)secondaires->AppliquerModification(numero, s);
        }
    }
}

// ---------------------------------------------------------------------------
// Origins

TypeOrigineCreationGroupeUtilisateur OrigineDepuisNomGroupe(const QString& ANom, TypeGenreAutorisation AAutorisation,
                                                            Byte AProduit, Byte ALangue)
{
    const TypeOrigineCreationGroupeUtilisateur premiere = AAutorisation == TypeGenreAutorisation::GA_Admin
                                                              ? TypeOrigineCreationGroupeUtilisateur::OCGU_Admin
                                                              : TypeOrigineCreationGroupeUtilisateur::OCGU_Utilisateur;
    if (AProduit != 3 || AAutorisation != TypeGenreAutorisation::GA_Modif || ALangue > 1)
        return premiere;
    for (const TNomsOrigine& n : NomsOrigines) {
        const QString nom = QString::fromUtf16(ALangue == 0 ? n.Francais : n.Italien);
        if (ANom.compare(nom, Qt::CaseInsensitive) == 0)
            return n.Origine;
    }
    return premiere;
}

Ref<IResultat> TActionModificationOrigineCreationGroupeAdministration::Executer(Cardinal ANumeroArticle)
{
    TypeGroupeUtilisateurs groupe;
    if (!FGroupes || !FGroupes->TryLire(ANumeroArticle, groupe))
        return {};
    if (groupe.OrigineCreation == TypeOrigineCreationGroupeUtilisateur::OCGU_Admin) {
        groupe.OrigineCreation = TypeOrigineCreationGroupeUtilisateur::OCGU_Utilisateur;
        (void)FGroupes->AppliquerModification(ANumeroArticle, groupe);
    }
    return {};
}

// ---------------------------------------------------------------------------
// Instanciators

TNetXi* InstancierProfilServeur(TNetBase* ANetBase, Cardinal ATailleMoyenne, Byte ACacheServeurOptimise)
{
    if (!(ANetBase->VersionBase() < VersionDe({4})))
        return nullptr;
    TNetXi* table = TInstanciateurProfilServeurAvant_4_0_0::Instancier(ANetBase, ATailleMoyenne, ACacheServeurOptimise);
    if (table && ANetBase->Convertisseurs() && !ANetBase->Convertisseurs()->ContainsKey(QString::fromUtf16(NomTranslateurProfilServeur)))
        ANetBase->Convertisseurs()->AjouterTranslateurCardinal(QString::fromUtf16(NomTranslateurProfilServeur));
    return table;
}

TNetXi* InstancierGroupeUtilisateurs(TNetBase* ANetBase, Cardinal ATailleMoyenne, Byte ACacheServeurOptimise)
{
    TNetXi* table = TInstanciateurGroupeUtilisateurs::Instancier(ANetBase, ATailleMoyenne, ACacheServeurOptimise);
    if (table && ANetBase->VersionBase() < VersionDe({5, 0, 1}))
        table->AjouterActionPostLecture(
            Nouveau<TActionModificationOrigineCreationGroupeAdministration>(dynamic_cast<TXiGroupeUtilisateurs*>(table->Xi())));
    return table;
}

// ---------------------------------------------------------------------------
// Server profiles

void TNetProfilServeurAvant_4_0_0::CompleterNetEnArticle(Ref<IResultat>& AResultat, const TypeNetProfilServeurAvant_4_0_0& ANet,
                                                         TypeProfilServeur&, bool)
{
    const QString nomTranslateur = QString::fromUtf16(NomTranslateurProfilServeur);
    TDictionnaireConvertisseurs* convertisseurs = NetBase()->Convertisseurs();
    TXiServeurDonnees* serveurs = ServeursDonnees(this);
    if (!serveurs)
        return;
    Cardinal numero = 0;
    if (serveurs->ModeMonoServeur()) {
        if (serveurs->NbArticles() > 0) {
            // One installation serves one base: a second profile has nowhere to go.
            if (convertisseurs)
                convertisseurs->Supprimer(nomTranslateur);
            AResultat = Ref<IResultat>(Nouveau<TErreurAbandonLectureArticle>());
            return;
        }
        if (TBaseXi* xi = NetBase()->BaseXi())
            xi->CreerArticlesInitiaux(ClasseDe<TXiServeurDonnees>(), false);
        numero = serveurs->ServeurProtege();
    } else {
        TypeServeurDonnees s{};
        serveurs->InitialiserEnregistrement(s);
        s.NomSysteme = ANet.Nom;
        s.NomPublie = ANet.Nom;
        do
            s.GUID = TGUID::Nouveau().ToString();
        while (serveurs->ChercherParGUID(s.GUID) != 0);
        s.ParametresPublication.PortTcpEcoute = ANet.PortTcpEcoute;
        s.ParametresPublication.NomMachineLocal = ANet.PosteHote;
        try {
            s.Ident = serveurs->DernierIdent() + 1;
            numero = serveurs->AppliquerCreation(s);
            if (numero != 0)
                serveurs->SetDernierIdent(qMax(serveurs->DernierIdent(), s.Ident));
        } catch (const Exception&) {
            numero = 0;
        }
    }
    if (numero != 0 && convertisseurs && convertisseurs->ContainsKey(nomTranslateur))
        convertisseurs->AjouterTranslation(nomTranslateur, ANet.Ident, serveurs->Lire(numero).Ident);
}

// ---------------------------------------------------------------------------
// Users

void TNetUtilisateurAvant3_0_1::CompleterNetEnArticle(Ref<IResultat>&, const TypeNetUtilisateurAvant3_0_1& ANet,
                                                      TypeUtilisateur& AArticle, bool)
{
    AArticle.GenreUtilisateur = GenreDepuisCardinal(ANet.GenreUtilisateur);
    IdentifiantsDepuisHexa(ANet, AArticle);
}

void TNetUtilisateurAvant3_0_2::CompleterNetEnArticle(Ref<IResultat>&, const TypeNetUtilisateurAvant3_0_2& ANet,
                                                      TypeUtilisateur& AArticle, bool)
{
    AArticle.GenreUtilisateur = GenreDepuisCardinal(ANet.GenreUtilisateur);
    IdentifiantsDepuisHexa(ANet, AArticle);
}

void TNetUtilisateurAvant3_0_3::CompleterNetEnArticle(Ref<IResultat>&, const TypeNetUtilisateurAvant3_0_3& ANet,
                                                      TypeUtilisateur& AArticle, bool)
{
    AArticle.GenreUtilisateur = GenreDepuisCardinal(ANet.GenreUtilisateur);
    IdentifiantsDepuisHexa(ANet, AArticle);
    AArticle.TelephoneFixe = TelephoneDepuisTexte(ANet.NumTelephoneFixe);
    AArticle.TelephonePortable = TelephoneDepuisTexte(ANet.NumTelephonePortable);
}

void TNetUtilisateurAvant4_0_1::CompleterNetEnArticle(Ref<IResultat>&, const TypeNetUtilisateurAvant4_0_1& ANet,
                                                      TypeUtilisateur& AArticle, bool)
{
    AArticle.TelephoneFixe = TelephoneDepuisTexte(ANet.NumTelephoneFixe);
    AArticle.TelephonePortable = TelephoneDepuisTexte(ANet.NumTelephonePortable);
}

void TNetUtilisateurAvant4_0_2::CompleterNetEnArticle(Ref<IResultat>&, const TypeNetUtilisateurAvant4_0_2& ANet,
                                                      TypeUtilisateur& AArticle, bool)
{
    AArticle.TelephoneFixe = TelephoneDepuisTexte(ANet.NumTelephoneFixe);
    AArticle.TelephonePortable = TelephoneDepuisTexte(ANet.NumTelephonePortable);
}

// ---------------------------------------------------------------------------
// Groups

void TNetGroupeUtilisateursAvant3_0_1::CompleterNetEnArticle(Ref<IResultat>&, const TypeNetGroupeUtilisateursAvant3_0_1& ANet,
                                                             TypeGroupeUtilisateurs& AArticle, bool)
{
    AArticle.Autorisations = NiveauDepuisCardinal(ANet.Autorisations);
    PlacerDroitsUniques(AArticle, ANet.Droits, ProduitFichier(this));
    CompleterOrigine(this, AArticle);
}

void TNetGroupeUtilisateursAvant3_0_2::CompleterNetEnArticle(Ref<IResultat>&, const TypeNetGroupeUtilisateursAvant3_0_2& ANet,
                                                             TypeGroupeUtilisateurs& AArticle, bool)
{
    AArticle.Autorisations = NiveauDepuisCardinal(ANet.Autorisations);
    PlacerDroitsUniques(AArticle, ANet.Droits, ProduitFichier(this));
    CompleterOrigine(this, AArticle);
}

void TNetGroupeUtilisateursAvant4_0_0::CompleterNetEnArticle(Ref<IResultat>&, const TypeNetGroupeUtilisateursAvant4_0_0& ANet,
                                                             TypeGroupeUtilisateurs& AArticle, bool)
{
    AArticle.Autorisations = NiveauDepuisCardinal(ANet.Autorisations);
    const Byte produit = ProduitFichier(this);
    // The connections as for the single array, then both arrays by product.
    PlacerDroitsUniques(AArticle, {}, produit);
    AArticle.Droits = {};
    if (produit == 4) {
        AArticle.Droits[TypeGenreClientMetier::GCM_KRT] = ANet.Droits;
    } else {
        AArticle.Droits[TypeGenreClientMetier::GCM_RERIVORAZAR] = ANet.Droits;
        AArticle.Droits[TypeGenreClientMetier::GCM_KRT] = ANet.DroitsKRT;
    }
    CompleterOrigine(this, AArticle);
}

void TNetGroupeUtilisateursAvant4_0_2::CompleterNetEnArticle(Ref<IResultat>&, const TypeNetGroupeUtilisateursAvant4_0_2& ANet,
                                                             TypeGroupeUtilisateurs& AArticle, bool)
{
    AArticle.Autorisations = NiveauDepuisCardinal(ANet.Autorisations);
    CompleterOrigine(this, AArticle);
}

void TNetGroupeUtilisateurs::CompleterNetEnArticle(Ref<IResultat>&, const TypeNetGroupeUtilisateurs& ANet, TypeGroupeUtilisateurs& AArticle,
                                                   bool)
{
    AArticle.Autorisations = NiveauDepuisCardinal(ANet.Autorisations);
}

// ---------------------------------------------------------------------------
// Assignments below 4

void TNetAffectationUtilisateurAvant4_0_0::CompleterNetEnArticle(Ref<IResultat>& AResultat,
                                                                 const TypeNetAffectationUtilisateurAvant4_0_0& ANet,
                                                                 TypeAffectationUtilisateur& AArticle, bool)
{
    const QString nomTranslateur = QString::fromUtf16(NomTranslateurProfilServeur);
    TDictionnaireConvertisseurs* convertisseurs = NetBase()->Convertisseurs();
    if (!convertisseurs || !convertisseurs->ContainsKey(nomTranslateur)) {
        AResultat = Ref<IResultat>(Nouveau<TErreurAbandonLectureArticle>());
        return;
    }
    const Cardinal ident = convertisseurs->Translater(nomTranslateur, ANet.IdentServeurDonnees);
    AArticle.NumeroServeurDonnees = NumeroArticleDepuisIdent(ServeursDonnees(this), ident, true, Xi(), AResultat);
}
