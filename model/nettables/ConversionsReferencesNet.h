#pragma once
// References between articles as the net record forms carry them: in memory
// an article names another by its article number, in a net record by its
// ident, which stays the same from one copy of the base to the next. A
// reference that cannot be converted never raises nor stops the record: the
// field gets 0 (or the default asked for) and the record's conversion result
// gets one error under a heading that names the table read or written.

#include "core/results/Resultat.h"
#include "core/xi/XiClientServeur.h"

namespace RS_ConversionsReferencesNet {
CV_RESOURCESTRING(ConversionsReferencesNet, SArticleInexistant, "Article inexistant %s")
CV_RESOURCESTRING(ConversionsReferencesNet, STableInexistante, "Table inexistante")
CV_RESOURCESTRING(ConversionsReferencesNet, SIdentInexistant, "%s - IDENT = %d")
CV_RESOURCESTRING(ConversionsReferencesNet, SNumeroInexistant, "%s - Numero = %d")
CV_RESOURCESTRING(ConversionsReferencesNet, SErreurDeserialisation, "Erreur conversion déserialisation %s")
CV_RESOURCESTRING(ConversionsReferencesNet, STableObsolete, "Table obsolète et supprimée")
CV_RESOURCESTRING(ConversionsReferencesNet, SErreurSerialisation, "Erreur conversion sérialisation %s")
} // namespace RS_ConversionsReferencesNet

// The number of the article of ATable that has the ident. ATableLue is the
// table of the record being read, nil when it has none in memory (a table
// read only to be converted and dropped).
Cardinal NumeroArticleDepuisIdent(TXiClientServeur_* ATable, Cardinal AIdent, bool AObligatoire,
                                  const TXiClientServeur_* ATableLue, Ref<IResultat>& AResultat,
                                  bool AAvecDefaut = false, Cardinal ADefaut = 0);
// The ident of the article of ATable (nil when the referenced table does not
// exist) of that number, for a record of ATableEcrite.
Cardinal IdentDepuisNumeroArticle(const TXiClientServeur_* ATable, Cardinal ANumero, bool AObligatoire,
                                  const TXiClientServeur_* ATableEcrite, Ref<IResultat>& AResultat,
                                  bool AAvecDefaut = false, Cardinal ADefaut = 0);

// "Article inexistant <class>", or "Table inexistante" without a table.
QString TexteArticleInexistant(const TXiClientServeur_* ATable);
void SignalerIdentInexistant(const TXiClientServeur_* ATable, Cardinal AIdent, const TXiClientServeur_* ATableLue,
                             Ref<IResultat>& AResultat);
void SignalerNumeroInexistant(const TXiClientServeur_* ATable, Cardinal ANumero, const TXiClientServeur_* ATableEcrite,
                              Ref<IResultat>& AResultat);
// Adds the error under AResultat, which first becomes the heading when it
// is empty.
void AjouterErreurConversionDeserialisation(const TXiClientServeur_* ATableLue, const Ref<IResultat>& AErreur,
                                            Ref<IResultat>& AResultat);
void AjouterErreurConversionSerialisation(const TXiClientServeur_* ATableEcrite, const Ref<IResultat>& AErreur,
                                          Ref<IResultat>& AResultat);
