#pragma once
// The user base's network base: its settings block "PARAMBASE" with the
// password-entry settings "PSM", its nine net tables in the order they are
// read, its own format version and product, the run states of the servers
// behind the base, and the save of its file after each outermost commit.

#include "admin/net/NetTablesUTI.h"

#include "netbase/commandes/ParametresNet.h"

namespace RS_NetBaseUTI {
CV_RESOURCESTRING(NetBaseUTI, SEchecSauvegarde, "Enregistrement de la base des utilisateurs")
} // namespace RS_NetBaseUTI

// "PSM": the password-entry settings, after the settings' name, through
// their own persistence.
class TNetParametresSaisieMotsDePasse : public TNetParametresBase
{
    CV_CLASSE(TNetParametresSaisieMotsDePasse, TNetParametresBase)

    TNetParametresSaisieMotsDePasse(TNetBaseTrans* ANetBase, TParametresSaisieMotsDePasse* AParametres)
        : TNetParametresBase(ANetBase, QStringLiteral("PSM"), AParametres)
    {
    }
    void Ecrire(IFormatter* AFormateur) override;
    void Lire(IFormatter* AFormateur) override;
};

class TNetBaseUTI : public TNetBaseTrans
{
    CV_CLASSE(TNetBaseUTI, TNetBaseTrans)

public:
    // The table order of the base: every table comes after those it refers to.
    static const QStringList& OrdreTables();

    TNetBaseUTI(Integer ARang, TBaseXiUTI* ABaseXiUTI, Byte AOptions, const Ref<IPersonnalisationNetBase>& APersonnalisation,
                const Ref<IInfosProduitNetBase>& AInfosProduit);
    ~TNetBaseUTI() override;

    TBaseXiUTI* BaseXiUTI() const { return FBaseXiUTI; }

    // The written format version becomes 5.0.1.AComplement.
    void DefinirVersionEtProduit(Byte AProduit, Cardinal AComplement, Word AProduitsAcceptes);
    // ACode is the base's product, or one of codes 0 to 15 set in the mask.
    bool ProduitAccepte(Byte ACode) const;
    Byte Produit() const { return FProduit; }
    Word ProduitsAcceptes() const { return FProduitsAcceptes; }
    const TypeVersion& VersionFormat() const { return FVersionFormat; }

    // The format version set, not the program's.
    TypeVersion GetVersionApplication() override;
    // A later version stays refused; every other file is accepted.
    Integer AccepterVersionFichier(Integer ACode, TClass AClasse, const TypeVersion& AVersion, Byte AProduit,
                                   Ref<IResultat>& AResultat) override;
    void CopierReglagesFichier(TNetBase* ASource) override;
    void InstancierNetTables() override;

    // Set before the tables are created; installed on the user base then.
    void SetGestionnairesArticlesInitiaux(const Ref<IGestionnaireArticlesInitiaux>& AServeursDonnees,
                                          const Ref<IGestionnaireArticlesInitiaux>& AServeursSecondaires,
                                          const Ref<IGestionnaireArticlesInitiaux>& AUtilisateurs,
                                          const Ref<IGestionnaireArticlesInitiaux>& AGroupes,
                                          const Ref<IGestionnaireArticlesInitiaux>& AAffectations);

    // The run states of the data servers, then of the secondary servers.
    void EcrireEtatsServeursBase(IFormatter* AFormateur);
    void LireEtatsServeursBase(IFormatter* AFormateur);

    TNetParametresSaisieMotsDePasse* NetParametresSaisieMotsDePasse() const { return FPSM; }
    TNetXi* NetTable(const QString& ANom) const { return dynamic_cast<TNetXi*>(NetDonneeDeNom(ANom)); }
    // Saves after an outermost commit, answered for the tests.
    Integer NombreSauvegardes() const { return FNombreSauvegardes; }
    // Several processes share the file (read-write, or read-only when the
    // file is held); off unless set, never set in the client.
    bool AccesPartage() const { return FAccesPartage; }
    void SetAccesPartage(bool AValeur) { FAccesPartage = AValeur; }

protected:
    TNetBase* NouvelleInstance(Integer ARang, TBaseXi* ABaseXi, Byte AOptions, const Ref<IPersonnalisationNetBase>& AInstanciateur,
                               const Ref<IInfosProduitNetBase>& AInfosProduit) override;
    // The user base's changes are the server's: its transactions start on a
    // remote base too.
    bool RefuserTransactionDistante() const override { return false; }
    // The file is replaced only once the new image is complete; a failure
    // keeps the previous file and goes to the exceptions journal.
    void ApresCommitExterieur() override;

private:
    TBaseXiUTI* FBaseXiUTI;
    // The base's own interlocutor: its services refer back to it, so it is
    // disconnected when the base goes.
    Ref<IInterlocuteur> FInterlocuteurLocal;
    TypeVersion FVersionFormat;
    Byte FProduit = 0;
    Word FProduitsAcceptes = 0;
    TNetParametresSaisieMotsDePasse* FPSM = nullptr;
    Ref<IGestionnaireArticlesInitiaux> FGestionnaires[5];
    Integer FNombreSauvegardes = 0;
    bool FAccesPartage = false;
};
