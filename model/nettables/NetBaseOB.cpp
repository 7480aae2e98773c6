#include "model/nettables/NetBaseOB.h"

#include "model/nettables/ListeNetBaseOB.decl.h"

namespace {

template <class P>
P* ParametresDe(TBaseXi* ABaseXi)
{
    if (ABaseXi)
        for (TParametresBase* p : ABaseXi->Parametres())
            if (auto* trouve = dynamic_cast<P*>(p))
                return trouve;
    throw EInvalidCast();
}

} // namespace

TNetBaseOB::TNetBaseOB(Integer ARang, TBaseXi* ABaseXi, Byte AOptions, const Ref<IPersonnalisationNetBase>& APersonnalisation,
                       const Ref<IInfosProduitNetBase>& AInfosProduit)
    : TNetBaseTrans(ARang, ABaseXi, AOptions, APersonnalisation, AInfosProduit)
{
}

const QList<TLigneListeNet>& TNetBaseOB::Liste()
{
    static const QList<TLigneListeNet> liste = ListeTablesNet_OB();
    return liste;
}

void TNetBaseOB::InstancierNetTables()
{
    // The net data were freed with the previous version's.
    FNetParametres.clear();
    FNetTablesListe.clear();
    InstancierNetParametres();
    AjouterNetDonnee(Nouveau<TNetDonneeNotification>(this));
    for (const TLigneListeNet& ligne : Liste())
        FNetTablesListe.append(ligne.Instancier ? ligne.Instancier(this, ligne.Taille, ligne.Cache ? 1 : 0) : nullptr);
}

void TNetBaseOB::InstancierNetParametres()
{
    TBaseXi* xi = BaseXi();
    auto* d = Nouveau<TNetDonneeParametresBase>(this);
    AjouterNetDonnee(d);
    auto ajouter = [&](TNetParametresBase* ANet) {
        d->AjouterNetParametresBase(ANet);
        FNetParametres.append(ANet);
    };
    ajouter(Nouveau<TNetParametresArchivage>(this, ParametresDe<TParametresArchivage>(xi)));
    ajouter(Nouveau<TNetParametresConfiguration>(this, ParametresDe<TParametresConfiguration>(xi)));
    ajouter(Nouveau<TNetParametresExportICAL>(this, ParametresDe<TParametresExportICAL>(xi)));
    ajouter(Nouveau<TNetParametresExportNotavia>(this, ParametresDe<TParametresExportNotavia>(xi)));
    ajouter(Nouveau<TNetParametresExportSQL>(this, ParametresDe<TParametresExportSQL>(xi)));
    ajouter(Nouveau<TNetParametresExportTexte>(this, ParametresDe<TParametresExportTexte>(xi)));
    ajouter(Nouveau<TNetParametresImportSQL>(this, ParametresDe<TParametresImportSQL>(xi)));
    ajouter(Nouveau<TNetParametresImportTexte>(this, ParametresDe<TParametresImportTexte>(xi)));
    ajouter(Nouveau<TNetParametresIndispoParDefaut>(this, ParametresDe<TParametresIndispoParDefaut>(xi)));
    ajouter(Nouveau<TNetParametresModificationTraduction>(this, ParametresDe<TParametresModificationTraduction>(xi)));
    ajouter(Nouveau<TNetParametresNotation>(this, ParametresDe<TParametresNotation>(xi)));
    ajouter(Nouveau<TNetParametresProprietes>(this, ParametresDe<TParametresProprietes>(xi)));
    ajouter(Nouveau<TNetParametresSauvegarde>(this, ParametresDe<TParametresSauvegarde>(xi)));
    ajouter(Nouveau<TNetParametresSauvegardeMonoposte>(this, ParametresDe<TParametresSauvegardeMonoposte>(xi)));
    ajouter(Nouveau<TNetParametresStatutProfesseur>(this, ParametresDe<TParametresStatutProfesseur>(xi)));
    ajouter(Nouveau<TNetParametresTemps>(this, ParametresDe<TParametresTemps>(xi)));
    ajouter(Nouveau<TNetParametresLibelleHeure>(this, ParametresDe<TParametresLibelleHeure>(xi)));
    ajouter(Nouveau<TNetParametresDemiPension>(this, ParametresDe<TParametresDemiPension>(xi)));
    ajouter(Nouveau<TNetParametresLibelleSequence>(this, ParametresDe<TParametresLibelleSequence>(xi)));
    ajouter(Nouveau<TNetParametresSite>(this, ParametresDe<TParametresSite>(xi)));
}
